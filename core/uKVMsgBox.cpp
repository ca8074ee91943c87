/*
 * Shows the program's messages and questions and answers which button was chosen. The Msg
 * overloads and MsgFalha end in one Msg, which asks the installed responder if there is one and
 * otherwise calls MostrarCaixa; that writes to stderr when no QApplication exists, or runs the box
 * built by CriarCaixaMensagem. Numbered arguments are put into the text before it gets there. The
 * responder is a single global pointer, shared by all callers.
 */
#include "core/uKVMsgBox.h"

#include "core/uAplicacao.h"
#include "core/uCaixaMensagem.h"
#include "core/uLog.h"
#include "core/uPosicaoJanela.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <cstdio>

namespace {

// Not owned: nothing here deletes it, so whoever installs a responder must take it out before
// destroying it.
IRespondedorMsg *g_respondedor = nullptr;
// Window icon, close button and margins of a title bar, in pixels.
constexpr int FolgaBarraTitulo = 140;

// A question without a Cancel button must not close on Esc or the close box.
class CaixaMensagem : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    // Set by CriarCaixaMensagem for a question that offers only yes and no.
    bool semCancelar = false;

protected:
    void showEvent(QShowEvent *e) override
    {
        // Only now has the box its final size; it is not mapped yet.
        QMessageBox::showEvent(e);
        CentralizarNaJanelaVisivel(this);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (semCancelar && e->key() == Qt::Key_Escape) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent *e) override
    {
        // Once a button was clicked the close goes through; before that, the question stays open.
        if (semCancelar && !clickedButton()) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

// Console tools (no widgets) write the message instead; a question there answers its
// safest "no".
TCVMsgResult EscreverNoConsole(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(mensagem));
    // Nothing is read from the console, so the caller gets its answer at once; messages that are
    // not questions answer OK.
    if (tipo == msgInterrogacaoCancelar)
        return msgRCancelar;
    return tipo == msgInterrogacao ? msgRNao : msgROK;
}

TCVMsgResult MostrarCaixa(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo)
{
    // Widgets need a QApplication; with a plain QCoreApplication, or none, the cast gives nullptr.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return EscreverNoConsole(titulo, mensagem, tipo);
    const std::unique_ptr<QMessageBox> box = CriarCaixaMensagem(titulo, mensagem, tipo);
    box->exec();
    QAbstractButton *b = box->clickedButton();
    // The answer is taken from the button's role, not its caption. The cancel button has
    // RejectRole and a box closed without a button gets InvalidRole; both fall through to the
    // default for the message type below.
    const QMessageBox::ButtonRole papel = b ? box->buttonRole(b) : QMessageBox::InvalidRole;
    if (papel == QMessageBox::YesRole)
        return msgRSim;
    if (papel == QMessageBox::NoRole)
        return msgRNao;
    if (tipo == msgInterrogacaoCancelar)
        return msgRCancelar;
    if (tipo == msgInterrogacao)
        return msgRNao;
    return msgROK;
}

} // namespace

// Only builds the box; the caller owns it and runs it. The active window becomes its parent, or
// none if there is no active window.
std::unique_ptr<QMessageBox> CriarCaixaMensagem(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo)
{
    auto box = std::make_unique<CaixaMensagem>(QApplication::activeWindow());
    box->setWindowTitle(titulo);
    box->setText(mensagem);
    switch (tipo) {
    case msgAtencao:
        box->setIcon(QMessageBox::Warning);
        break;
    case msgErro:
        box->setIcon(QMessageBox::Critical);
        break;
    case msgInformacao:
        box->setIcon(QMessageBox::Information);
        break;
    case msgInterrogacao:
    case msgInterrogacaoCancelar:
        box->setIcon(QMessageBox::Question);
        break;
    }
    if (tipo == msgInterrogacao || tipo == msgInterrogacaoCancelar) {
        // The yes button is the default, so Enter answers yes.
        box->setDefaultButton(box->addButton(QStringLiteral("Sim"), QMessageBox::YesRole));
        box->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
        if (tipo == msgInterrogacaoCancelar)
            box->setEscapeButton(box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
        else
            box->semCancelar = true;
    } else {
        QPushButton *ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        // Makes Esc and the close box count as OK.
        box->setEscapeButton(ok);
    }
    // Qt sizes the box for its own title only; the window manager also shows the program's
    // name, the window icon and the close button, so room is kept for all of them.
    if (auto *grade = qobject_cast<QGridLayout *>(box->layout())) {
        QFont fonte = box->font();
        fonte.setBold(true);
        fonte.setPointSizeF(fonte.pointSizeF() + 1);
        const int largura = QFontMetrics(fonte).horizontalAdvance(TituloExibido(titulo)) + FolgaBarraTitulo;
        // An empty item of zero height across all columns forces the minimum width: a title 200
        // pixels wide keeps 340.
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grade->rowCount(), 0, 1,
                       grade->columnCount());
    }
    return box;
}

// Replaces #1, #2 and so on in a single pass, so a "#1" inside an argument's own text is not
// replaced again. Without arguments the message comes back unchanged.
QString TKVMsgBox::PreencherArgumentos(const QString &mensagem, const QStringList &args)
{
    if (args.isEmpty())
        return mensagem;
    QString r;
    r.reserve(mensagem.size());
    const int n = int(mensagem.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = mensagem.at(i);
        if (c == QLatin1Char('#') && i + 1 < n && mensagem.at(i + 1).isDigit()) {
            int fim = i + 1;
            // isDigit also accepts digits of other scripts, which toInt cannot read, so only ASCII
            // digits are taken.
            while (fim < n && mensagem.at(fim).isDigit() && mensagem.at(fim).unicode() < 128)
                ++fim;
            // The longest number that names an argument wins; "#10" with one argument is "#1" + "0".
            bool feito = false;
            for (int f = fim; f > i + 1; --f) {
                // A number too large for an int reads as 0, names no argument, and the next
                // shorter one is tried.
                const int idx = mensagem.mid(i + 1, f - i - 1).toInt();
                if (idx >= 1 && idx <= args.size()) {
                    r += args.at(idx - 1);
                    // Rests on the last digit used; the loop's own step then moves to the
                    // character after it.
                    i = f - 1;
                    feito = true;
                    break;
                }
            }
            if (feito)
                continue;
        }
        // A "#0", or a number no prefix of which names an argument, is copied as it stands.
        r += c;
    }
    return r;
}

TCVMsgResult TKVMsgBox::Msg(const QString &Titulo, const QString &Mensagem, TCVTipoMsg TipoMsg)
{
    if (g_respondedor)
        return g_respondedor->Responder(Titulo, Mensagem, TipoMsg);
    return MostrarCaixa(Titulo, Mensagem, TipoMsg);
}

TCVMsgResult TKVMsgBox::Msg(const QString &Titulo, const QString &Mensagem, TCVTipoMsg TipoMsg, const QStringList &Args)
{
    return Msg(Titulo, PreencherArgumentos(Mensagem, Args), TipoMsg);
}

// Passing nullptr brings the real boxes back.
void TKVMsgBox::DefinirRespondedor(IRespondedorMsg *respondedor)
{
    g_respondedor = respondedor;
}

IRespondedorMsg *TKVMsgBox::Respondedor()
{
    return g_respondedor;
}

void MsgInformacaoEmBranco(const QString &campo)
{
    TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("Por favor, defina #1."), msgAtencao,
                   {campo});
}

QString TextoFalha(const QString &Mensagem, const QString &Causa)
{
    // A cause of blanks only counts as none, so no empty reason line is added.
    const QString causa = Causa.trimmed();
    return causa.isEmpty() ? Mensagem : Mensagem + QStringLiteral("\n\nMotivo: ") + causa;
}

TCVMsgResult MsgFalha(const QLoggingCategory &Categoria, const QString &Titulo, const QString &Mensagem,
                      const QString &Causa, TCVTipoMsg TipoMsg, const QStringList &Args)
{
    // Arguments are filled in before the cause is joined, so a "#1" in the cause, such as a quoted
    // error text, stays as it is.
    const QString texto = TextoFalha(TKVMsgBox::PreencherArgumentos(Mensagem, Args), Causa);
    // Logged before the box opens, since Msg may wait for the user.
    qCWarning(Categoria).noquote() << Titulo + QStringLiteral(": ") + texto;
    return TKVMsgBox::Msg(Titulo, texto, TipoMsg);
}

TCVMsgResult MsgFalha(const QString &Titulo, const QString &Mensagem, const QString &Causa, TCVTipoMsg TipoMsg,
                      const QStringList &Args)
{
    // Callers that name no category log under lcForms.
    return MsgFalha(lcForms(), Titulo, Mensagem, Causa, TipoMsg, Args);
}
