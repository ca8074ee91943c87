/*
 * Edits one plain-text note at a time and guards it against being lost. The state is the text, its
 * path in ArqAberto, the encoding and line ends it was read with, and Alterado, which typing sets
 * and a completed new, open or save clears. New, open and closing first go through
 * PerguntarSalvar, which may run the whole save; a false answer stops them. Saving goes from
 * BtnSalvarClick, which settles the path, to Gravar, which settles the encoding and writes the
 * file.
 */
#include "core/forms/frmBlocoNotas.h"

#include "core/dtmPrincipal.h"
#include "core/uArquivoTexto.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uPosicaoJanela.h"
#include "platform/ImageList.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Bloco de Anotações");
const QString FiltroTexto = QStringLiteral("Arquivo Texto (*.txt)|*.txt");

// Icons of ImgLista32.
constexpr int ImgAbrir = 1;
constexpr int ImgColar = 2;
constexpr int ImgCopiar = 3;
constexpr int ImgDeletar = 4;
constexpr int ImgDesfazer = 5;
constexpr int ImgSalvar = 8;
constexpr int ImgSelecionarTudo = 9;
constexpr int ImgRecortar = 10;
constexpr int ImgNovo = 11;

} // namespace

TFormBlocoNotas::TFormBlocoNotas(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormBlocoNotas"));
    setWindowTitle(Titulo);

    TBBarraFerramentas = new QToolBar(this);
    TBBarraFerramentas->setObjectName(QStringLiteral("TBBarraFerramentas"));
    TBBarraFerramentas->setIconSize(QSize(32, 32));
    TBBarraFerramentas->setStyleSheet(QStringLiteral("QToolBar { background: #eef2f7; border: none;"
                                                     " border-bottom: 1px solid #c9d3df; spacing: 2px; padding: 3px; }"
                                                     "QToolButton { padding: 3px; }"));

    MemConteudo = new QPlainTextEdit(this);
    MemConteudo->setObjectName(QStringLiteral("MemConteudo"));
    // The scroll bar is shown from the start, so the text does not wrap again at another width
    // when it outgrows the window.
    MemConteudo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemConteudo->setFrameShape(QFrame::NoFrame);

    BtnNovo = CriarBotao(QStringLiteral("BtnNovo"), QStringLiteral("Novo"), ImgNovo);
    BtnAbrir = CriarBotao(QStringLiteral("BtnAbrir"), QStringLiteral("Abrir"), ImgAbrir);
    BtnSalvar = CriarBotao(QStringLiteral("BtnSalvar"), QStringLiteral("Salvar"), ImgSalvar);
    TBBarraFerramentas->addSeparator();
    BtnDesfazer = CriarBotao(QStringLiteral("BtnDesfazer"), QStringLiteral("Desfazer"), ImgDesfazer,
                             QKeySequence(Qt::CTRL | Qt::Key_Z));
    BtnCopiar
        = CriarBotao(QStringLiteral("BtnCopiar"), QStringLiteral("Copiar"), ImgCopiar, QKeySequence(Qt::CTRL | Qt::Key_C));
    BtnColar
        = CriarBotao(QStringLiteral("BtnColar"), QStringLiteral("Colar"), ImgColar, QKeySequence(Qt::CTRL | Qt::Key_V));
    BtnRecortar = CriarBotao(QStringLiteral("BtnRecortar"), QStringLiteral("Recortar"), ImgRecortar,
                             QKeySequence(Qt::CTRL | Qt::Key_X));
    BtnExcluir
        = CriarBotao(QStringLiteral("BtnExcluir"), QStringLiteral("Excluir"), ImgDeletar, QKeySequence(Qt::Key_Delete));
    TBBarraFerramentas->addSeparator();
    BtnSelecionarTudo = CriarBotao(QStringLiteral("BtnSelecionarTudo"), QStringLiteral("Selecionar Tudo"),
                                   ImgSelecionarTudo, QKeySequence(Qt::CTRL | Qt::Key_A));

    connect(BtnNovo, &QToolButton::clicked, this, &TFormBlocoNotas::BtnNovoClick);
    connect(BtnAbrir, &QToolButton::clicked, this, &TFormBlocoNotas::BtnAbrirClick);
    connect(BtnSalvar, &QToolButton::clicked, this, &TFormBlocoNotas::BtnSalvarClick);
    connect(BtnDesfazer, &QToolButton::clicked, MemConteudo, &QPlainTextEdit::undo);
    connect(BtnCopiar, &QToolButton::clicked, MemConteudo, &QPlainTextEdit::copy);
    connect(BtnColar, &QToolButton::clicked, MemConteudo, &QPlainTextEdit::paste);
    connect(BtnRecortar, &QToolButton::clicked, MemConteudo, &QPlainTextEdit::cut);
    // Done through the cursor because QPlainTextEdit has no slot that only deletes the selection;
    // with nothing selected it does nothing.
    connect(BtnExcluir, &QToolButton::clicked, MemConteudo,
            [this] { MemConteudo->textCursor().removeSelectedText(); });
    connect(BtnSelecionarTudo, &QToolButton::clicked, MemConteudo, &QPlainTextEdit::selectAll);
    connect(MemConteudo, &QPlainTextEdit::textChanged, this, &TFormBlocoNotas::MemConteudoChange);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(TBBarraFerramentas);
    lay->addWidget(MemConteudo, 1);

    PadronizarFormulario(this);
    setFixedSize(640, 480);
    CentralizarAoMostrar(this);
}

// Makes a tool button and, when a shortcut is given, a window action that clicks it. Buttons
// appear on the bar in the order of the calls, so the constructor's sequence is the layout.
QToolButton *TFormBlocoNotas::CriarBotao(const QString &nome, const QString &dica, int imagem,
                                         const QKeySequence &atalho)
{
    auto *b = new QToolButton(TBBarraFerramentas);
    b->setObjectName(nome);
    b->setIcon(dtmPrincipal().ImgLista32.icon(imagem));
    b->setAutoRaise(true);
    // With a shortcut the tip reads, for example, "Desfazer (Ctrl+Z)"; without one it is the plain
    // caption.
    b->setToolTip(atalho.isEmpty() ? dica : dica + QStringLiteral(" (") + atalho.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    TBBarraFerramentas->addWidget(b);
    // The memo answers these keys itself while it has the focus; elsewhere in the window the
    // button's shortcut runs the same edit.
    if (!atalho.isEmpty()) {
        auto *acao = new QAction(this);
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WindowShortcut);
        connect(acao, &QAction::triggered, b, &QToolButton::click);
        // An action answers its shortcut only once it is added to a widget; being a child of the
        // window is not enough.
        addAction(acao);
    }
    return b;
}

void TFormBlocoNotas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    AtualizarTitulo();
    MemConteudo->setFocus();
}

void TFormBlocoNotas::AtualizarTitulo()
{
    // For a file such as "notas.txt" the title becomes "Bloco de Anotações - notas.txt", without
    // the folder.
    setWindowTitle(ArqAberto.isEmpty() ? Titulo : Titulo + QStringLiteral(" - ") + QFileInfo(ArqAberto).fileName());
}

void TFormBlocoNotas::MemConteudoChange()
{
    // Text put in by DefinirTexto also fires textChanged, but is no edit by the user.
    if (!FCarregando)
        Alterado = true;
}

// Replaces the whole text without marking it as changed. The flag must be up before setPlainText,
// which emits textChanged before it returns.
void TFormBlocoNotas::DefinirTexto(const QString &texto)
{
    FCarregando = true;
    MemConteudo->setPlainText(texto);
    FCarregando = false;
}

bool TFormBlocoNotas::PerguntarSalvar()
{
    if (!Alterado)
        return true;
    // Any answer but yes lets the action go on and gives up the changes. Alterado stays true here;
    // the caller clears it once its action is complete.
    if (TKVMsgBox::Msg(Titulo, QStringLiteral("Deseja salvar as alterações?"), msgInterrogacao) != msgRSim)
        return true;
    return BtnSalvarClick();
}

void TFormBlocoNotas::BtnNovoClick()
{
    if (!PerguntarSalvar())
        return;
    DefinirTexto(QString());
    ArqAberto.clear();
    // A new note starts as UTF-8 without Windows line ends, so the format of the file open before
    // does not pass to it.
    FFimLinhaWindows = false;
    FCodificacao = ctUtf8;
    AtualizarTitulo();
    Alterado = false;
}

void TFormBlocoNotas::BtnAbrirClick()
{
    if (!PerguntarSalvar())
        return;
    // Work goes on in a local path, so cancelling the dialog or failing to read leaves ArqAberto,
    // the text and Alterado as they were.
    QString arquivo = ArqAberto;
    if (!Dialogos().AbrirArquivo(this, QStringLiteral("Abrir"), FiltroTexto, arquivo))
        return;
    TArquivoTexto conteudo;
    if (!LerArquivoTexto(arquivo, conteudo)) {
        MsgFalha(Titulo, QStringLiteral("Não foi possível abrir o arquivo \"#1\"."), UltimaFalha(), msgErro,
                 {arquivo});
        return;
    }
    // The note is replaced only after the read succeeded. Encoding and line ends are kept beside
    // it because the editor holds just the text, and Gravar needs them to write the file back
    // alike.
    DefinirTexto(conteudo.Texto);
    FFimLinhaWindows = conteudo.FimLinhaWindows;
    FCodificacao = conteudo.Codificacao;
    ArqAberto = arquivo;
    AtualizarTitulo();
    Alterado = false;
}

// Asks for a path only when the note has none, and commits path, title and Alterado after the
// write. A failed first save therefore leaves the note without a path, and the next try asks
// again.
bool TFormBlocoNotas::BtnSalvarClick()
{
    QString arquivo = ArqAberto;
    if (arquivo.isEmpty()) {
        if (!Dialogos().SalvarArquivo(this, QStringLiteral("Salvar"), FiltroTexto, arquivo))
            return false;
        // A typed name without an extension gets one: "notas" becomes "notas.txt", while
        // "notas.log" stays as it is.
        if (QFileInfo(arquivo).suffix().isEmpty())
            arquivo += QStringLiteral(".txt");
    }
    if (!Gravar(arquivo))
        return false;
    ArqAberto = arquivo;
    AtualizarTitulo();
    Alterado = false;
    TKVMsgBox::Msg(Titulo, QStringLiteral("O arquivo foi salvo."), msgInformacao);
    return true;
}

bool TFormBlocoNotas::Gravar(const QString &arquivo)
{
    // The encoding is changed in this copy first; FCodificacao follows after a successful write,
    // so a failed save does not alter the format remembered for the note.
    TArquivoTexto conteudo {MemConteudo->toPlainText(), FFimLinhaWindows, FCodificacao};
    // Only Windows-1252 is checked for characters it cannot hold; an empty result means the text
    // can be written as it is.
    const QString fora = conteudo.Codificacao == ctWindows1252 ? ForaDoWindows1252(conteudo.Texto) : QString();
    if (!fora.isEmpty()) {
        // The user decides: another encoding, or the text stays unsaved.
        if (TKVMsgBox::Msg(Titulo,
                           QStringLiteral("O arquivo \"#1\" está na codificação Windows-1252, que não tem os "
                                          "caracteres #2 do texto. Deseja salvá-lo em UTF-8?"),
                           msgInterrogacao, {QFileInfo(arquivo).fileName(), fora})
            != msgRSim)
            return false;
        conteudo.Codificacao = ctUtf8;
    }
    if (!GravarArquivoTexto(arquivo, conteudo)) {
        MsgFalha(Titulo, QStringLiteral("Não foi possível salvar o arquivo \"#1\". O texto continua aberto."),
                 UltimaFalha(), msgErro, {arquivo});
        return false;
    }
    FCodificacao = conteudo.Codificacao;
    return true;
}

void TFormBlocoNotas::reject()
{
    // Esc, the close button and close() all come through here (QDialog's close event rejects).
    if (!PerguntarSalvar())
        return;
    // The question has been answered, so another reject must not ask it again.
    Alterado = false;
    QDialog::reject();
}

void TFormBlocoNotas::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // The key is consumed even when no help topic is set. F1 or Esc with a modifier goes on to
        // QDialog instead.
        if (HelpContext > 0)
            ExibirAjuda(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}
