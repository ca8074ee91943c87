#include "core/uAplicacao.h"

#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/Database.h"

#include <QHash>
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

namespace {

// What the Portuguese catalogue of Qt 6.4 still leaves in English in the file dialogs: the kind
// of an entry ("Folder" in the "Tipo" column). Asked after the catalogue, which wins when it has
// the text.
class TTraducoesComplementares : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *texto, const char *desambiguacao, int n) const override
    {
        Q_UNUSED(desambiguacao)
        Q_UNUSED(n)
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0 && qstrcmp(contexto, "QFileSystemModel") != 0)
            return QString();
        static const QHash<QByteArray, QString> textos {
            {"Folder", QStringLiteral("Pasta")},    {"File Folder", QStringLiteral("Pasta")},
            {"Drive", QStringLiteral("Unidade")},   {"File", QStringLiteral("Arquivo")},
            {"Shortcut", QStringLiteral("Atalho")}, {"Alias", QStringLiteral("Atalho")},
        };
        return textos.value(QByteArray(texto));
    }
};

} // namespace

bool CarregarTraducoesQt()
{
    // Qt's own texts (edit menus, standard buttons, file dialogs) in the program's language.
    static QTranslator *traducao = nullptr;
    if (traducao)
        return true;
    static bool complementares = false;
    if (!complementares)
        QCoreApplication::installTranslator(new TTraducoesComplementares(QCoreApplication::instance()));
    complementares = true;
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *t = new QTranslator(QCoreApplication::instance());
    // qtbase_pt_BR, or the catalogue of every module when only that one is there.
    if (!t->load(LocaleBR(), QStringLiteral("qtbase"), QStringLiteral("_"), pasta)
        && !t->load(LocaleBR(), QStringLiteral("qt"), QStringLiteral("_"), pasta)) {
        // The program goes on with Qt's English texts.
        std::fprintf(stderr,
                     "Tavolite: traduções do Qt (qtbase_pt_BR.qm, do pacote qt6-translations-l10n) não encontradas "
                     "em %s\n",
                     qPrintable(pasta));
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
