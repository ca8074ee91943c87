#include "platform/Database.h"
#include "tests/support/TesteApoio.h"

class TestDatabase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void abreSomenteArquivoExistente();
};

void TestDatabase::abreSomenteArquivoExistente()
{
    QTemporaryDir dir;
    Database db;
    QString erro;
    QVERIFY(!db.open(dir.filePath("nao_existe.db"), &erro));
    QVERIFY(!QFile::exists(dir.filePath("nao_existe.db")));
}

TAVOLITE_TEST_MAIN(TestDatabase)
#include "tst_database.moc"
