#include "core/uAplicacao.h"

#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/Database.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cfenv>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_tratadorAnterior = nullptr;

// Qt ends the process with an English note about plugins when there is no display to open;
// the user is told in plain words what is missing instead, without a core dump.
void TratarSemTela(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (tipo == QtFatalMsg && mensagem.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", qPrintable(mensagem));
        std::fprintf(stderr,
                     "Tavolite: não foi possível abrir a tela gráfica (DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\").\n"
                     "Inicie o Tavolite numa sessão gráfica, ou defina DISPLAY com o endereço de um servidor X "
                     "em funcionamento.\n",
                     qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
        std::_Exit(1);
    }
    if (g_tratadorAnterior)
        g_tratadorAnterior(tipo, contexto, mensagem);
}

int &PrepararTela(int &argc)
{
    g_tratadorAnterior = qInstallMessageHandler(TratarSemTela);
    return argc;
}

} // namespace

TAplicacao::TAplicacao(int &argc, char **argv)
    : QApplication(PrepararTela(argc), argv)
{
    qInstallMessageHandler(g_tratadorAnterior);
    ConfigurarProcesso();
    CarregarTraducoesQt();
}

bool TAplicacao::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DatabaseError &e) {
        MostrarErroInesperado(e.description());
    } catch (const std::exception &e) {
        MostrarErroInesperado(QString::fromUtf8(e.what()));
    } catch (...) {
        MostrarErroInesperado(QString());
    }
    return false;
}

void ConfigurarProcesso()
{
    QLocale::setDefault(LocaleBR());
    // Floating-point traps stay off (the default here): a division by zero gives infinity.
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool CarregarTraducoesQt()
{
    // Qt's own texts (edit menus, standard buttons, file dialogs) in the program's language.
    static QTranslator *traducao = nullptr;
    if (traducao)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(LocaleBR(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        std::fprintf(stderr, "Tavolite: traduções do Qt (qtbase_pt_BR) não encontradas em %s\n",
                     qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducao = t;
    return true;
}

QString TituloExibido(const QString &titulo)
{
    const QString programa = QGuiApplication::applicationDisplayName();
    if (titulo.isEmpty())
        return programa;
    if (programa.isEmpty() || titulo.endsWith(programa))
        return titulo;
    return titulo + SeparadorTitulo + programa;
}

void MostrarErroInesperado(const QString &detalhe)
{
    qCCritical(lcCore).noquote() << QStringLiteral("Erro inesperado:") << detalhe;
    TKVMsgBox::Msg(QStringLiteral("Erro"),
                   detalhe.isEmpty() ? QStringLiteral("Ocorreu um erro inesperado.")
                                     : QStringLiteral("Ocorreu um erro inesperado:\n%1").arg(detalhe),
                   msgErro);
}
