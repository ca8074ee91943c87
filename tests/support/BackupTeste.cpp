#include "tests/support/BackupTeste.h"

#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/ArquivoTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

namespace {

void Escrever(const QString &arquivo, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    EscreverArquivoTeste(arquivo, conteudo);
}

} // namespace

void PreencherPastaDadosTeste()
{
    const TConfigSys &c = ConfigSys();
    Escrever(c.DiretorioDocDigitalizado + QStringLiteral("Certidão de São João.pdf"), "certidao");
    Escrever(c.DiretorioProjeto + QStringLiteral("obra/Projeto elétrico ç.dwg"), QByteArray(70000, 'p'));
    Escrever(c.DiretorioComprovante + QStringLiteral("Comprovante_1.png"), QByteArray(3000, '\x01'));
    Escrever(c.DiretorioImgProdutos + QStringLiteral("LibImg_1.png"), QByteArray(5000, '\x02'));
    Escrever(c.DiretorioImgLogotipo + QStringLiteral(".oculto"), "x");
    Escrever(c.DiretorioImgFoto + QStringLiteral("Foto_1.jpg"), QByteArray(9000, '\x03'));
    Escrever(c.DiretorioOrcPDF + QStringLiteral("2603-1/Orçamento 2603-1.pdf"), "%PDF-1.4");
    Database::named(QStringLiteral("BD"))
        .exec(QStringLiteral("INSERT INTO tb_Prod_Servico (nomeItem, nomeItem_NAOACENTO, tags) "
                             "VALUES ('Disjuntor ação', 'Disjuntor acao', 'DJ')"));
}

QMap<QString, QByteArray> LerArvoreTeste(const QString &pasta)
{
    QMap<QString, QByteArray> arvore;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        arvore.insert(QDir(pasta).relativeFilePath(arquivo), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return arvore;
}

QString CriarBackupTeste()
{
    const TConfigSys &c = ConfigSys();
    TBackupSistema backup;
    backup.TextoDataHora = TextoDataHoraBackup(Agora());
    backup.PastaBackup = c.DiretorioBackup;
    backup.ArquivoConfig = TConfigSys::ArquivoConfig();
    backup.ArquivoBD = ConexaoBD().ArquivoDados;
    backup.Grupos = GruposBackup(c);
    backup.PastasCriar = PastasCriadasBackup(c);
    backup.PastaTemporaria = DiretorioSistema(dsTemp);
    backup.Executar();
    if (backup.Erros != 0) {
        QTest::qFail(qPrintable(QStringLiteral("Backup de teste falhou: ") + backup.Causa), __FILE__, __LINE__);
        return QString();
    }
    return backup.Arquivo;
}
