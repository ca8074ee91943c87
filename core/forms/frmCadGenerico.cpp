/*
 * Runs the common add, edit and delete cycle of a simple register: an edit line above a grid of
 * records. Subclasses supply the loading, checking and storing, while this class decides the order
 * of permission, validation, storage, reload and messages. Modo tells BtnNovoSalvarClick whether
 * to insert or update, and IDAtivo carries the record's id from the grid to the storing step and
 * back to the selection after a reload. Rows marked "S" in the ColPadrao column can be neither
 * edited nor deleted.
 */
#include "core/forms/frmCadGenerico.h"

#include "core/dtmPrincipal.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/ImageList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Indexes of ImgLista24.
constexpr int ImgAdicionar = 0;
constexpr int ImgDeletar = 1;
constexpr int ImgEditar = 2;
constexpr int ImgCancelar = 3;
constexpr int ImgSalvarItem = 4;
constexpr int ImgAjuda = 62;

QPushButton *BotaoImagem(QWidget *pai, const char *nome, int imagem, const QString &dica)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(34, 30);
    b->setToolTip(dica);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of them.
    b->setAutoDefault(false);
    return b;
}

// A caption over its editor, as one column of the edit line.
QVBoxLayout *ColunaEditor(QLabel *rotulo, QWidget *editor)
{
    auto *coluna = new QVBoxLayout;
    coluna->setSpacing(2);
    coluna->addWidget(rotulo);
    coluna->addWidget(editor);
    return coluna;
}

} // namespace

TFormCadGenerico::TFormCadGenerico(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    LblItem = new QLabel(Conteudo);
    LblItem->setObjectName(QStringLiteral("LblItem"));
    EdtNomeItem = new QLineEdit(Conteudo);
    EdtNomeItem->setObjectName(QStringLiteral("EdtNomeItem"));
    LblItem->setBuddy(EdtNomeItem);
    DefinirCaixaTexto(EdtNomeItem, ecUpperCase);

    BtnNovoSalvar = BotaoImagem(Conteudo, "BtnNovoSalvar", ImgAdicionar, QString());
    BtnEditar = BotaoImagem(Conteudo, "BtnEditar", ImgEditar, QStringLiteral("Editar"));
    BtnExcluir = BotaoImagem(Conteudo, "BtnExcluir", ImgDeletar, QStringLiteral("Deletar"));
    BtnCancelar = BotaoImagem(Conteudo, "BtnCancelar", ImgCancelar, QStringLiteral("Cancelar"));
    // Cancel has a use only during an edit; BtnEditarClick shows it and DefinirModoNovo hides it
    // again.
    BtnCancelar->setVisible(false);
    BtnAjuda = BotaoImagem(Conteudo, "BtnAjuda", ImgAjuda, QStringLiteral("Ajuda"));

    NxGridItem = new QTableWidget(Conteudo);
    NxGridItem->setObjectName(QStringLiteral("NxGridItem"));
    NxGridItem->verticalHeader()->setDefaultSectionSize(30);
    NxGridItem->setAlternatingRowColors(true);

    LblTotal = new QLabel(Conteudo);
    LblTotal->setObjectName(QStringLiteral("LblTotal"));

    m_linhaEdicao = new QHBoxLayout;
    m_linhaEdicao->setSpacing(6);
    m_linhaEdicao->addLayout(ColunaEditor(LblItem, EdtNomeItem), 1);
    // Bottom alignment sets the buttons level with the editors, not with the captions above them.
    for (QPushButton *b : {BtnNovoSalvar, BtnEditar, BtnExcluir, BtnCancelar, BtnAjuda})
        m_linhaEdicao->addWidget(b, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(12, 10, 12, 8);
    layout->setSpacing(8);
    layout->addLayout(m_linhaEdicao);
    layout->addWidget(NxGridItem, 1);
    layout->addWidget(LblTotal);

    connect(BtnNovoSalvar, &QPushButton::clicked, this, &TFormCadGenerico::BtnNovoSalvarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormCadGenerico::BtnEditarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFormCadGenerico::BtnExcluirClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormCadGenerico::BtnCancelarClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormCadGenerico::BtnAjudaClick);
    connect(NxGridItem, &QTableWidget::cellDoubleClicked, this, &TFormCadGenerico::NxGridItemCellDblClick);
    LigarEnter(EdtNomeItem);

    resize(560, 480);
}

// Sets Modo directly, as the button icon and the hidden Cancel already match it from the
// constructor.
void TFormCadGenerico::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    FormatarFonteGrid(NxGridItem);
    Modo = mNovo;
}

void TFormCadGenerico::FormShow()
{
    TFormDialogoGenericoComum::FormShow();
    CarregarRegistros();
    TotalItens();
    EdtNomeItem->setFocus();
}

// Puts four fixed columns before those of the subclass. The shared code reads them through ColID,
// ColImagem, ColNomeItem and ColPadrao, so extras go at the end, the first at index 4, and must
// not shift them. The id and the system mark are hidden.
void TFormCadGenerico::DefinirColunasGrid(const QString &tituloItem, int larguraItem, const QList<TColunaGrid> &extras)
{
    QList<TColunaGrid> colunas {
        {QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 50, false},
        {QStringLiteral("NxColImagem"), QString(), tcImagem, 36, true, &dtmPrincipal().ImgLista24},
        {QStringLiteral("NxColNomeItem"), tituloItem, tcTexto, larguraItem},
        {QStringLiteral("NxColPadrao"), QString(), tcTexto, 30, false},
    };
    colunas += extras;
    DefinirColunas(NxGridItem, colunas);
}

// Adds a captioned editor to the edit line. The position moves on by one per call, so editors
// stand in the order they were added. Enter saves from such an editor only after LigarEnter is
// called for it too.
void TFormCadGenerico::AdicionarEditor(QLabel *rotulo, QWidget *editor)
{
    rotulo->setBuddy(editor);
    m_linhaEdicao->insertLayout(m_qtdeEditores++, ColunaEditor(rotulo, editor));
}

void TFormCadGenerico::LigarEnter(QWidget *editor)
{
    editor->installEventFilter(this);
}

bool TFormCadGenerico::eventFilter(QObject *objeto, QEvent *evento)
{
    // EdtNomeItemKeyPress: Enter in an editor saves and goes no further.
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && objeto->isWidgetType()) {
            // Going through click() makes Enter follow the button: nothing is saved while it is
            // disabled. Returning true keeps the key from the editor and the dialog.
            BtnNovoSalvar->click();
            return true;
        }
    }
    return TFormDialogoGenericoComum::eventFilter(objeto, evento);
}

// Appends one record and returns its row, so that a subclass can fill its extra columns. A
// tipoSistema of "S" overrides the given image with ImagemSistema and makes ValidarNxGrid refuse
// the row later.
int TFormCadGenerico::AdicionarRegistro(int id, int imagem, const QString &texto, const QString &tipoSistema)
{
    const int linha = AdicionarLinha(NxGridItem);
    DefinirUltimaCelulaInteiro(NxGridItem, ColID, id);
    DefinirUltimaCelulaInteiro(NxGridItem, ColImagem, tipoSistema == QLatin1String("S") ? ImagemSistema : imagem);
    DefinirUltimaCelulaTexto(NxGridItem, ColNomeItem, texto);
    DefinirUltimaCelulaTexto(NxGridItem, ColPadrao, tipoSistema);
    return linha;
}

// Looks for an exact match in one column, leaving out the record whose id IDExcluidoDuplicidade
// gives; 0 leaves none out. With 7, the same text in the row of record 7 is no duplicate, but in
// the row of record 9 it is.
bool TFormCadGenerico::TextoExisteNaGrade(int col, const QString &texto) const
{
    const int excluido = IDExcluidoDuplicidade();
    for (int r = 0; r < NxGridItem->rowCount(); ++r)
        if (CelulaTexto(NxGridItem, col, r) == texto
            && (excluido == 0 || CelulaInteiro(NxGridItem, ColID, r) != excluido))
            return true;
    return false;
}

void TFormCadGenerico::MsgDigiteItem(const QString &item)
{
    TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("Digite o item #1."), msgAtencao, {item});
}

void TFormCadGenerico::MsgEmBranco(const QString &texto)
{
    TKVMsgBox::Msg(QStringLiteral("Informação em branco"), texto, msgAtencao);
}

void TFormCadGenerico::MsgRegistroExistente()
{
    TKVMsgBox::Msg(QStringLiteral("Registro existente"), QStringLiteral("O registro informado já existe."), msgAtencao);
}

void TFormCadGenerico::TotalItens()
{
    const int n = NxGridItem->rowCount();
    const QString palavra = n == 0 ? QStringLiteral("Nenhum")
        : n == 1                   ? QStringLiteral("item")
                                   : QStringLiteral("itens");
    // One row reads "Total: 1 item" and five read "Total: 5 itens".
    LblTotal->setText(QStringLiteral("Total: %1 %2").arg(n).arg(palavra));
}

// Admits the selected row for editing or deleting and puts its id in IDAtivo. When it refuses, the
// user has been told why and IDAtivo is unchanged.
bool TFormCadGenerico::ValidarNxGrid()
{
    if (!TemSelecao(NxGridItem)) {
        TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
        return false;
    }
    // Row -1 is read here only after TemSelecao has confirmed a selection.
    if (CelulaTexto(NxGridItem, ColPadrao, -1) == QLatin1String("S")) {
        TKVMsgBox::Msg(QStringLiteral("Registro do sistema"),
                       QStringLiteral("Este registro é padrão dos sistema, sendo impossibilitado de ser alterado ou "
                                      "excluído."),
                       msgAtencao);
        return false;
    }
    IDAtivo = CelulaInteiro(NxGridItem, ColID, -1);
    return true;
}

// A second bar to deletion beside VerificaRelacionamento: the ids in ItensIDAdicionais, held as
// text, count as linked.
bool TFormCadGenerico::VerificaID()
{
    return TemSelecao(NxGridItem) && ItensIDAdicionais.contains(CelulaTexto(NxGridItem, ColID, -1));
}

// Returns the edit line to inserting. Mode, icon and Cancel button change together so that the
// button shows what it will do; the editors' contents are not touched.
void TFormCadGenerico::DefinirModoNovo()
{
    Modo = mNovo;
    m_imagemNovoSalvar = ImgAdicionar;
    BtnNovoSalvar->setIcon(dtmPrincipal().ImgLista24.icon(ImgAdicionar));
    BtnCancelar->setVisible(false);
}

void TFormCadGenerico::SelecionarAtivo()
{
    // The row is found again by id because a reload may move it. If the id is not in the grid, the
    // grid just takes the focus.
    const int linha = LocalizarLinhaInteiro(NxGridItem, ColID, IDAtivo);
    if (linha >= 0) {
        NxGridItem->selectRow(linha);
        NxGridItem->scrollToItem(NxGridItem->item(linha, ColNomeItem), QAbstractItemView::PositionAtCenter);
    }
    NxGridItem->setFocus();
}

void TFormCadGenerico::BtnNovoSalvarClick()
{
    // Only an insert is checked here; the permission to edit was checked in BtnEditarClick before
    // the mode changed.
    if (Modo == mNovo && !PermissaoConcedida(paCadastroTercIncluir))
        return;
    if (!ValidacaoCampos())
        return;
    // Cleared before the attempt, so that a failure message cannot show the cause of an earlier
    // one.
    CausaFalha.clear();
    if (Modo == mNovo) {
        // A failed insert keeps the typed entry for another try.
        if (!SalvarRegistro()) {
            MsgFalha(QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao incluir o registro."), CausaFalha);
            return;
        }
        DefinirModoNovo();
        CarregarRegistros();
        TotalItens();
        TKVMsgBox::Msg(QStringLiteral("Sucesso"), QStringLiteral("O registro foi incluído com sucesso."), msgAtencao);
        // Selects the new record provided SalvarRegistro left its id in IDAtivo. It comes after
        // the reload, which would otherwise undo the selection.
        SelecionarAtivo();
        return;
    }
    // A failed edit returns with Modo still mEditar, so the user can correct the entry and save
    // again or cancel.
    if (!EditarRegistro()) {
        MsgFalha(QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao editar o registro."), CausaFalha);
        return;
    }
    DefinirModoNovo();
    CarregarRegistros();
    TotalItens();
    TKVMsgBox::Msg(QStringLiteral("Sucesso"), QStringLiteral("O registro foi editado com sucesso."), msgAtencao);
    SelecionarAtivo();
}

void TFormCadGenerico::BtnEditarClick()
{
    if (!PermissaoConcedida(paCadastroTercEditar))
        return;
    // Nothing changes until the row is accepted, so a refused edit leaves the window in the mode
    // it had.
    if (!ValidarNxGrid())
        return;
    Modo = mEditar;
    m_imagemNovoSalvar = ImgSalvarItem;
    BtnNovoSalvar->setIcon(dtmPrincipal().ImgLista24.icon(ImgSalvarItem));
    BtnCancelar->setVisible(true);
    IDAtivo = CelulaInteiro(NxGridItem, ColID, -1);
    // Called last, when Modo and IDAtivo already describe the record that the subclass is to put
    // in the editors.
    Edicao();
}

void TFormCadGenerico::BtnExcluirClick()
{
    // Without permission the method ends here and an edit in progress goes on; past this point the
    // edit is ended whatever the outcome.
    if (!PermissaoConcedida(paCadastroTercDeletar))
        return;
    if (ValidarNxGrid()) {
        // Links are checked before the question, so the user is not asked to confirm a deletion
        // that would be refused.
        if (VerificaRelacionamento() || VerificaID()) {
            TKVMsgBox::Msg(QStringLiteral("Registrado vinculado"),
                           QStringLiteral("Desculpe, o registro não pode ser deletado, pois possui vínculos a outros "
                                          "registros do sistema."),
                           msgAtencao);
        } else if (TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                                  QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao,
                                  {ItemDeletar})
                   == msgRSim) {
            CausaFalha.clear();
            if (DeletarRegistro()) {
                TKVMsgBox::Msg(QStringLiteral("Sucesso"), QStringLiteral("O registro foi deletado com sucesso."),
                               msgAtencao);
                CarregarRegistros();
                TotalItens();
            } else {
                MsgFalha(QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao deletar o registro."), CausaFalha);
            }
        }
    }
    // Any delete attempt ends an edit in progress.
    DefinirModoNovo();
    // Lets the subclass react after the mode is back to inserting, here as well as in
    // BtnCancelarClick.
    Cancelado();
}

void TFormCadGenerico::BtnCancelarClick()
{
    DefinirModoNovo();
    Cancelado();
}

void TFormCadGenerico::BtnAjudaClick()
{
    MostrarAjuda();
}

void TFormCadGenerico::NxGridItemCellDblClick()
{
    // A double click takes the button's path, with its permission and row checks, and does nothing
    // while the button is disabled.
    BtnEditar->click();
}
