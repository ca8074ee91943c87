// Creates a new Tavolite database file.
//   tavolite-criarbd <arquivo>        a new file at that path (refused when it exists, unless a
//                                     creation of it was cut off)
//   tavolite-criarbd --pasta-padrao   on first use, the default data folder with its sub-folders
//                                     and a new database file
//   tavolite-criarbd --help | -h      the usage
// It always says what it did, and exits non-zero when it leaves no usable database. Any other
// option, and a path that starts with "-", is refused: it would make a file named like an option.
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uReiniciar.h"
#include "db/CriarBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <cstdio>
#include <cstdlib>

namespace {

const QString Uso = QStringLiteral(
    "uso: tavolite-criarbd <arquivo> | --pasta-padrao | --help\n"
    "  <arquivo>        cria um banco de dados novo nesse caminho (nunca sobre um arquivo existente)\n"
    "  --pasta-padrao   no primeiro uso, cria a pasta de dados padrão, suas subpastas e o banco de dados\n"
    "  --help, -h       mostra este texto");

void Dizer(const QString &texto)
{
    std::printf("%s\n", qPrintable(texto));
}

void Reclamar(const QString &texto)
{
    std::fprintf(stderr, "%s\n", qPrintable(texto));
}

int CriarArquivo(const QString &arquivo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QString erro;
    if (!CriarBancoDados(arquivo, &erro)) {
        Reclamar(QStringLiteral("Não foi possível criar o banco de dados: %1").arg(erro));
        return 1;
    }
    Dizer(QStringLiteral("Banco de dados criado: %1").arg(QDir::toNativeSeparators(arquivo)));
    return 0;
}

bool BancoUtilizavel(const QString &banco)
{
    return QFileInfo(banco).isFile() && !CriacaoInterrompida(banco);
}

QStringList SubPastas(const TConfigSys &cfg)
{
    return {cfg.DiretorioBD,          cfg.DiretorioDocDigitalizado, cfg.DiretorioComprovante, cfg.DiretorioProjeto,
            cfg.DiretorioImgProdutos, cfg.DiretorioImgLogotipo,     cfg.DiretorioImgFoto};
}

// The first entry of the data folder that this tool does not make (its sub-folders and a database
// whose creation was cut off); empty when there is none. A folder with anything of the user's is
// never touched: its database may be on a share that is offline.
QString ArquivoDoUsuario(const TConfigSys &cfg, const QString &banco)
{
    QSet<QString> permitidos;
    for (const QString &pasta : SubPastas(cfg))
        permitidos << QDir::cleanPath(pasta);
    // The engine's side files, and the connection count the program keeps beside the database.
    for (const QString &arquivo : {banco, ArquivoEmCriacao(banco)})
        for (const char *lado : {"", "-journal", "-wal", "-shm", ".conexoes"})
            permitidos << QDir::cleanPath(arquivo + QLatin1String(lado));
    QDirIterator it(cfg.DirDocGeral, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entrada = QDir::cleanPath(it.next());
        if (!permitidos.contains(entrada))
            return entrada;
    }
    return QString();
}

int PastaPadrao()
{
    // A tool has no one to restart for: without its settings folder it just fails.
    DefinirAcaoReiniciar([](bool) {
        Reclamar(QStringLiteral("Não foi possível criar a pasta de configurações: %1").arg(TConfigSys::PastaDados()));
        std::exit(1);
    });
    TConfigSys &cfg = ConfigSys();
    cfg.CarregarConfig(false);
    const QString padrao = TConfigSys::PastaDados() + QStringLiteral("doc_geral/");
    const QString banco = cfg.DiretorioBD + QString::fromLatin1(NomeArquivoBD);
    const QString pasta = QDir::toNativeSeparators(cfg.DirDocGeral);
    if (BancoUtilizavel(banco)) {
        Dizer(QStringLiteral("Banco de dados encontrado: %1").arg(QDir::toNativeSeparators(banco)));
        return 0;
    }
    // A folder chosen by the user is the program's to ask about.
    if (QDir::cleanPath(cfg.DirDocGeral) != QDir::cleanPath(padrao)) {
        Reclamar(QStringLiteral("A pasta de dados %1, escolhida no Tavolite, não tem banco de dados; nada foi "
                                "criado. O Tavolite pedirá a pasta certa ao iniciar.")
                     .arg(pasta));
        return 1;
    }
    // A creation cut off at any step (the folder, config.ini, the sub-folders or the database
    // made) is completed.
    const QString doUsuario = QFileInfo::exists(cfg.DirDocGeral) ? ArquivoDoUsuario(cfg, banco) : QString();
    if (!doUsuario.isEmpty()) {
        Reclamar(QStringLiteral("A pasta de dados %1 já tem arquivos (%2), mas não tem banco de dados; nada foi "
                                "criado. O Tavolite pedirá a pasta certa ao iniciar.")
                     .arg(pasta, QDir::toNativeSeparators(doUsuario)));
        return 1;
    }
    for (const QString &sub : SubPastas(cfg))
        if (!QDir().mkpath(sub)) {
            Reclamar(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(sub)));
            return 1;
        }
    Dizer(QStringLiteral("Pasta de dados preparada: %1").arg(pasta));
    return CriarArquivo(banco);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(LocaleBR());
    const QStringList args = app.arguments();
    const QString arg = args.value(1);
    if (args.size() == 2 && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
        Dizer(Uso);
        return 0;
    }
    if (args.size() != 2 || arg.isEmpty()) {
        Reclamar(Uso);
        return 2;
    }
    if (arg == QLatin1String("--pasta-padrao"))
        return PastaPadrao();
    if (arg.startsWith(QLatin1Char('-'))) {
        Reclamar(QStringLiteral("Opção desconhecida: %1 (um arquivo cujo nome começa com \"-\" se escreve ./%1)\n%2")
                     .arg(arg, Uso));
        return 2;
    }
    return CriarArquivo(arg);
}
