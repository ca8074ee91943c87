/*
 * Offers four kinds of budget line and closes with OK once one is chosen. Each button ends in
 * Escolher, which records the kind and accepts; the button for another budget first checks that
 * one is selected and stores its ID. IDOrcamentoGeral must be set before the form is shown,
 * because FormShow loads the list without that budget. TipoAdd starts as addQD, so it tells
 * something only after the form was accepted.
 */
#include "budgets/forms/frmAddTipo.h"

#include "budgets/uOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAddTipo::TFormAddTipo(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormAddTipo"));
    LblTitulo->setText(QStringLiteral("Defina que item deseja adicionar"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Escolha o tipo de item que entra no orçamento"));
    DefinirLogo(12);
    HelpContext = 234;

    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(14);
    grade->setVerticalSpacing(4);
    // The next free grid row, shared by the calls of opcao through the capture by reference.
    int linha = 0;
    // Adds one option below the earlier ones and returns its button. The first option takes rows 0
    // and 1 and leaves linha at 2; the second puts its separator in row 2, its title in 3 and its
    // text in 4, and leaves 5. The calls must therefore follow the order wanted on screen.
    const auto opcao = [&](const QString &titulo, const QString &explicacao, const char *nome, QWidget *extra) {
        auto *rotulo = new QLabel(titulo, Conteudo);
        rotulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt; color: #1F4E79;"));
        auto *texto = new QLabel(explicacao, Conteudo);
        texto->setStyleSheet(QStringLiteral("color: #505050;"));
        auto *botao = new QPushButton(QStringLiteral("Adicionar"), Conteudo);
        botao->setObjectName(QString::fromLatin1(nome));
        botao->setIcon(dtmPrincipal().ImgLista24.icon(38));
        botao->setMinimumWidth(120);
        // A separator goes between options, so the first one gets none.
        if (linha > 0) {
            auto *sep = new QFrame(Conteudo);
            sep->setFrameShape(QFrame::HLine);
            sep->setFrameShadow(QFrame::Sunken);
            grade->addWidget(sep, linha++, 0, 1, 2);
        }
        grade->addWidget(rotulo, linha, 0);
        // The button is centred over all rows of its option: title and text, plus the row of the
        // extra widget when there is one.
        grade->addWidget(botao, linha, 1, extra ? 3 : 2, 1, Qt::AlignVCenter);
        grade->addWidget(texto, ++linha, 0);
        if (extra)
            grade->addWidget(extra, ++linha, 0);
        ++linha;
        return botao;
    };
    btnAddQuadro = opcao(QStringLiteral("Adicionar Quadro/Painel"),
                         QStringLiteral("Adiciona quadro e painel no orçamento"), "btnAddQuadro", nullptr);
    btnAddServico = opcao(QStringLiteral("Adicionar Serviço"),
                          QStringLiteral("Adiciona serviço cadastrado no orçamento"), "btnAddServico", nullptr);
    BtnAddProduto = opcao(QStringLiteral("Adicionar Produto Avulso"),
                          QStringLiteral("Adiciona um produto avulso no orçamento"), "BtnAddProduto", nullptr);
    // Created before the last call of opcao, which places it under that option's text.
    CombListaOrcamento = new QComboBox(Conteudo);
    CombListaOrcamento->setObjectName(QStringLiteral("CombListaOrcamento"));
    DefinirOpcaoCombo(CombListaOrcamento, 3);
    BtnAddOrcamento = opcao(QStringLiteral("Adicionar Itens Orçamentos Anteriores"),
                            QStringLiteral("Adiciona a partir de outro orçamento já realizado"), "BtnAddOrcamento",
                            CombListaOrcamento);
    // The text column takes the spare width, so the buttons stay together at the right edge.
    grade->setColumnStretch(0, 1);

    BtnAjuda = new QPushButton(QStringLiteral("Ajuda"), Conteudo);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(BtnAjuda);
    rodape->addStretch();

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(grade);
    layout->addStretch();
    layout->addLayout(rodape);
    resize(560, 380);

    connect(btnAddQuadro, &QPushButton::clicked, this, [this] { Escolher(addQD); });
    connect(btnAddServico, &QPushButton::clicked, this, [this] { Escolher(addServico); });
    connect(BtnAddProduto, &QPushButton::clicked, this, [this] { Escolher(addProdutoAvulso); });
    // This option does not go straight to Escolher as the other three do, since it also needs a
    // budget from the list.
    connect(BtnAddOrcamento, &QPushButton::clicked, this, &TFormAddTipo::BtnAddOrcamentoClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormAddTipo::MostrarAjuda);
}

void TFormAddTipo::FormShow()
{
    // The list is read when the form is shown, not in the constructor, because IDOrcamentoGeral is
    // still 0 there.
    TFormDialogoGenericoComum::FormShow();
    CarregarOrcamentos();
}

void TFormAddTipo::CarregarOrcamentos()
{
    // The inner join drops a budget whose client has no record. The test that leaves out the
    // current budget sits in the join condition, which for an inner join has the same effect as a
    // WHERE.
    const TKVListItem r = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT ORC.ID AS ID, ORC.orcamentoN AS N_ORCAMENTO, ORC.revisao AS REVISAO,"
                                    " CLIENTE.nome AS CLIENTE FROM tb_Orcamento ORC"
                                    " INNER JOIN tb_Pessoa CLIENTE ON CLIENTE.ID = ORC.clienteID AND ORC.ID <> :ID"
                                    " ORDER BY ORC.ID DESC"))
            .Param(QStringLiteral("ID"), IDOrcamentoGeral));
    // Two parallel lists: the ID at a position belongs to the text at the same position, so both
    // must grow in the same pass.
    QStringList valores, itens;
    // The rows of the result are numbered from 1, and the last one is CountItem itself.
    for (int i = 1; i <= r.CountItem(); ++i) {
        valores << r.GetItemList(i, QStringLiteral("ID"));
        itens << QStringLiteral("%1 - %2").arg(
            NumeroOrcamentoExibicao(r.GetItemList(i, QStringLiteral("N_ORCAMENTO")),
                                    r.GetItemList(i, QStringLiteral("REVISAO")).toInt()),
            r.GetItemList(i, QStringLiteral("CLIENTE")));
    }
    CombListaOrcamento->clear();
    CopiarItensValores(CombListaOrcamento, valores, itens);
    // A combo box selects its first entry when filled from empty. Clearing that makes the user
    // choose, instead of adding the lines of the newest budget by accident.
    CombListaOrcamento->setCurrentIndex(-1);
}

void TFormAddTipo::Escolher(TTipoAdd Tipo)
{
    // Set before accept(), so the choice is in place when the form returns to its caller.
    TipoAdd = Tipo;
    accept();
}

void TFormAddTipo::BtnAddOrcamentoClick()
{
    // Text that is not a number converts to 0, so an empty selection ends in the message below and
    // the form stays open.
    const int id = ValorSelecionado(CombListaOrcamento).toInt();
    if (id <= 0) {
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("Você deve selecionar um orçamento na listagem"),
                       msgAtencao);
        return;
    }
    // Stored before Escolher, which closes the form.
    IDOrcamento = id;
    Escolher(addOrcamento);
}
