/*
 * Keeps the list Doc().Desenhos and its grid together while the user adds, describes, removes and
 * opens attached files. A chosen file is copied into the dsProjeto folder first and enters the
 * list only if the copy succeeds. Adding and removing change the list and then rebuild the grid
 * through MostrarControles, so the grid row serves as the index. Each entry holds the original
 * name for display and the name of the copy for access.
 */
#include "budgets/forms/uPainelDesenhosOrcamento.h"

#include "budgets/forms/uAnexosOrcamento.h"
#include "budgets/forms/uGradeEditavel.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Indexes in the order of the columns given to DefinirColunas. Opening a file takes the stored
// name from the document, not from ColArquivoAcesso.
enum { ColImagem, ColNomeArquivo, ColDescricaoDoc, ColArquivoAcesso };

} // namespace

TPainelDesenhosOrcamento::TPainelDesenhosOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabDesenhoProjeto", parent)
{
    NxGridDesenho = new QTableWidget(this);
    NxGridDesenho->setObjectName(QStringLiteral("NxGridDesenho"));
    DefinirColunas(
        NxGridDesenho,
        {{QStringLiteral("NxColImagem"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgListaFormatosArquivos},
         {QStringLiteral("NxColNomeArquivo"), QStringLiteral(" Arquivo"), tcTexto, 260},
         {QStringLiteral("NxColDescricaoDoc"), QStringLiteral(" Descrição"), tcTexto, 0},
         {QStringLiteral("NxColArquivoAcesso"), QString(), tcTexto, 0, false}});
    TornarEditavel(NxGridDesenho, {ColDescricaoDoc}, {}, false);
    QPushButton *incluir = BotaoAnexos(this, "BtnIncluiDesenho", QStringLiteral("Incluir"), 0);
    QPushButton *deletar = BotaoAnexos(this, "BtnDeletaDesenho", QStringLiteral("Deletar"), 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(incluir);
    botoes->addWidget(deletar);
    botoes->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addWidget(DicaAnexos(this, QStringLiteral("Para abrir o arquivo, dê dois clique.")));
    l->addWidget(NxGridDesenho, 1);
    l->addLayout(botoes);

    connect(incluir, &QPushButton::clicked, this, &TPainelDesenhosOrcamento::BtnIncluiDesenhoClick);
    connect(deletar, &QPushButton::clicked, this, &TPainelDesenhosOrcamento::BtnDeletaDesenhoClick);
    connect(NxGridDesenho, &QTableWidget::cellChanged, this, &TPainelDesenhosOrcamento::NxGridDesenhoChange);
    connect(NxGridDesenho, &QTableWidget::cellDoubleClicked, this,
            &TPainelDesenhosOrcamento::NxGridDesenhoCellDblClick);
}

void TPainelDesenhosOrcamento::MostrarControles()
{
    const QString pasta = DiretorioSistema(dsProjeto);
    QTableWidget *g = NxGridDesenho;
    // The change handler marks the budget as altered for a cell of any column, so without the
    // blocker merely showing the list would do that.
    const QSignalBlocker bloqueio(g);
    g->setRowCount(0);
    for (const TProjetoDesenho &d : std::as_const(Doc().Desenhos)) {
        const int r = AdicionarLinha(g);
        // A drawing whose file left the folder shows icon 0 and cannot be opened.
        DefinirCelulaInteiro(g, ColImagem,
                             QFileInfo::exists(pasta + d.ArquivoAcesso) ? IndiceIconeArquivo(d.ArquivoOrigem) : 0, r);
        DefinirCelulaTexto(g, ColNomeArquivo, d.ArquivoOrigem, r);
        DefinirCelulaTexto(g, ColDescricaoDoc, d.Descricao, r);
        DefinirCelulaTexto(g, ColArquivoAcesso, d.ArquivoAcesso, r);
    }
}

// Only the description is edited in the grid.
void TPainelDesenhosOrcamento::NxGridDesenhoChange(int Linha, int Coluna)
{
    QVector<TProjetoDesenho> &desenhos = Doc().Desenhos;
    if (Coluna == ColDescricaoDoc && Linha >= 0 && Linha < desenhos.size())
        desenhos[Linha].Descricao = CelulaTexto(NxGridDesenho, ColDescricaoDoc, Linha);
    // Stands outside the condition, so a change in another column also marks the budget, without
    // touching the list.
    FJanela.MarcarAlterado();
}

void TPainelDesenhosOrcamento::BtnIncluiDesenhoClick()
{
    QString origem;
    if (!Dialogos().AbrirArquivo(window(), QStringLiteral("Incluir Desenho"), FiltroDesenhosAnexo, origem))
        return;
    QString nome;
    // The copy comes before the entry, so a failure leaves the list without a drawing that has no
    // file. On success nome holds the name under which the copy was stored.
    if (!CopiarAnexo(origem, QString::fromLatin1(PrefixoProjeto), dsProjeto, nome)) {
        MsgFalha(TituloInclusaoAnexo, FalhaInclusaoAnexo, UltimaFalha());
        return;
    }
    // Only the name is kept, not the path: a file "planta.dwg" from any folder gives "planta.dwg"
    // as the origin and the prefix followed by "planta.dwg" as the first description.
    const QString arquivo = QFileInfo(origem).fileName();
    TProjetoDesenho d;
    d.OrcamentoID = Doc().Orcamento.ID;
    d.ArquivoOrigem = arquivo;
    d.Descricao = QString::fromLatin1(PrefixoProjeto) + arquivo;
    d.ArquivoAcesso = nome;
    Doc().Desenhos.append(d);
    // The new row exists only after this rebuild, so selecting the last row has to wait for it.
    MostrarControles();
    FJanela.MarcarAlterado();
    NxGridDesenho->setFocus();
    NxGridDesenho->selectRow(NxGridDesenho->rowCount() - 1);
}

// The stored file stays in the project folder.
void TPainelDesenhosOrcamento::BtnDeletaDesenhoClick()
{
    if (SemSelecaoAnexo(NxGridDesenho))
        return;
    const int r = LinhaSelecionada(NxGridDesenho);
    // value() returns an empty entry for an index outside the list, so the question can be asked
    // without a range check; the removal below has its own.
    if (!ConfirmarExclusao(Doc().Desenhos.value(r).ArquivoOrigem))
        return;
    if (r < Doc().Desenhos.size())
        Doc().Desenhos.removeAt(r);
    MostrarControles();
    FJanela.MarcarAlterado();
}

void TPainelDesenhosOrcamento::NxGridDesenhoCellDblClick(int Linha)
{
    if (Linha < 0 || Linha >= Doc().Desenhos.size())
        return;
    // A copy, so the path and the messages stay valid whatever happens to the list while a dialog
    // is open.
    const TProjetoDesenho d = Doc().Desenhos[Linha];
    const QString arquivo = DiretorioSistema(dsProjeto) + d.ArquivoAcesso;
    // The empty name needs its own test: the path would then be the folder itself, and
    // QFileInfo::exists is true for a folder.
    if (d.ArquivoAcesso.isEmpty() || !QFileInfo::exists(arquivo)) {
        TKVMsgBox::Msg(QStringLiteral("Arquivo não existe"),
                       QStringLiteral("O arquivo \"#1\" não existe mais no diretório das imagens digitalizadas. "
                                      "Verifique se o diretório do caminho não foi modificado."),
                       msgAtencao, {d.ArquivoOrigem});
        return;
    }
    // A file that exists can still fail to open. The exception is turned into a message here
    // because Qt does not support exceptions passing through its event loop.
    try {
        ExecutarArquivo(arquivo);
    } catch (const std::exception &e) {
        MsgFalha(QStringLiteral("Orçamento"), QStringLiteral("O arquivo \"#1\" não pôde ser aberto."), CausaErro(e),
                 msgErro, {d.ArquivoOrigem});
    }
}
