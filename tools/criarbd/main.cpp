// Creates a new Tavolite database file.
//   tavolite-criarbd <arquivo>        a new file at that path (refused when it exists, unless a
//                                     creation of it was cut off)
//   tavolite-criarbd --pasta-padrao   on first use, the default data folder with its sub-folders
//                                     and a new database file
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uReiniciar.h"
#include "db/CriarBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

static int CriarArquivo(const QString &arquivo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QString erro;
    if (!CriarBancoDados(arquivo, &erro)) {
        std::fprintf(stderr, "Não foi possível criar o banco de dados: %s\n", qPrintable(erro));
        return 1;
    }
    std::printf("Banco de dados criado: %s\n", qPrintable(arquivo));
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(LocaleBR());
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "uso: tavolite-criarbd <arquivo> | --pasta-padrao\n");
        return 2;
    }
    if (args.at(1) != QLatin1String("--pasta-padrao"))
        return CriarArquivo(args.at(1));

    // A tool has no one to restart for: without its settings folder it just fails.
    DefinirAcaoReiniciar([](bool) {
        std::fprintf(stderr, "Não foi possível criar a pasta de configurações: %s\n",
                     qPrintable(TConfigSys::PastaDados()));
        std::exit(1);
    });
    TConfigSys &cfg = ConfigSys();
    cfg.CarregarConfig(false);
    // Only a data folder that does not exist yet is made: a folder chosen by the user, or one
    // whose database went missing, is left to the program, which asks for the right folder.
    // A database whose creation was cut off is made again, so it never blocks the next start.
    const QString padrao = TConfigSys::PastaDados() + QStringLiteral("doc_geral/");
    const QString banco = cfg.DiretorioBD + QString::fromLatin1(NomeArquivoBD);
    if (QDir::cleanPath(cfg.DirDocGeral) != QDir::cleanPath(padrao)
        || (QFileInfo::exists(cfg.DirDocGeral) && !CriacaoInterrompida(banco)))
        return 0;
    for (const QString &pasta :
         {cfg.DiretorioBD, cfg.DiretorioDocDigitalizado, cfg.DiretorioComprovante, cfg.DiretorioProjeto,
          cfg.DiretorioImgProdutos, cfg.DiretorioImgLogotipo, cfg.DiretorioImgFoto})
        QDir().mkpath(pasta);
    return CriarArquivo(banco);
}
