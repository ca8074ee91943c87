#include "core/uKVMsgBox.h"

#include "core/uLog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {

IRespondedorMsg *g_respondedor = nullptr;

// A question without a Cancel button must not close on Esc or the close box.
class CaixaMensagem : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool semCancelar = false;

protected:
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
    if (tipo == msgInterrogacaoCancelar)
        return msgRCancelar;
    return tipo == msgInterrogacao ? msgRNao : msgROK;
}

TCVMsgResult MostrarCaixa(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return EscreverNoConsole(titulo, mensagem, tipo);
    CaixaMensagem box(QApplication::activeWindow());
    box.setWindowTitle(titulo);
    box.setText(mensagem);
    QPushButton *ok = nullptr, *sim = nullptr, *nao = nullptr, *cancelar = nullptr;
    switch (tipo) {
    case msgAtencao:
        box.setIcon(QMessageBox::Warning);
        break;
    case msgErro:
        box.setIcon(QMessageBox::Critical);
        break;
    case msgInformacao:
        box.setIcon(QMessageBox::Information);
        break;
    case msgInterrogacao:
    case msgInterrogacaoCancelar:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (tipo == msgInterrogacao || tipo == msgInterrogacaoCancelar) {
        sim = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        nao = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
        box.setDefaultButton(sim);
        if (tipo == msgInterrogacaoCancelar) {
            cancelar = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            box.setEscapeButton(cancelar);
        } else {
            box.semCancelar = true;
        }
    } else {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    box.exec();
    QAbstractButton *b = box.clickedButton();
    if (b && b == sim)
        return msgRSim;
    if (b && b == nao)
        return msgRNao;
    if (tipo == msgInterrogacaoCancelar)
        return msgRCancelar;
    if (tipo == msgInterrogacao)
        return msgRNao;
    return msgROK;
}

} // namespace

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
            while (fim < n && mensagem.at(fim).isDigit() && mensagem.at(fim).unicode() < 128)
                ++fim;
            // The longest number that names an argument wins; "#10" with one argument is "#1" + "0".
            bool feito = false;
            for (int f = fim; f > i + 1; --f) {
                const int idx = mensagem.mid(i + 1, f - i - 1).toInt();
                if (idx >= 1 && idx <= args.size()) {
                    r += args.at(idx - 1);
                    i = f - 1;
                    feito = true;
                    break;
                }
            }
            if (feito)
                continue;
        }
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
    const QString causa = Causa.trimmed();
    return causa.isEmpty() ? Mensagem : Mensagem + QStringLiteral("\n\nMotivo: ") + causa;
}

TCVMsgResult MsgFalha(const QLoggingCategory &Categoria, const QString &Titulo, const QString &Mensagem,
                      const QString &Causa, TCVTipoMsg TipoMsg, const QStringList &Args)
{
    const QString texto = TextoFalha(TKVMsgBox::PreencherArgumentos(Mensagem, Args), Causa);
    qCWarning(Categoria).noquote() << Titulo + QStringLiteral(": ") + texto;
    return TKVMsgBox::Msg(Titulo, texto, TipoMsg);
}

TCVMsgResult MsgFalha(const QString &Titulo, const QString &Mensagem, const QString &Causa, TCVTipoMsg TipoMsg,
                      const QStringList &Args)
{
    return MsgFalha(lcForms(), Titulo, Mensagem, Causa, TipoMsg, Args);
}
