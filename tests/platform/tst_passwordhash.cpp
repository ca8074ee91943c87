/*
 * Checks password hashing against known PBKDF2-HMAC-SHA256 results, then the stored text form
 * built on top of it. The low-level tests pass password, salt, rounds and length and compare raw
 * bytes, while the others go through hash(), isHash() and verify() as a caller would. A stored
 * text carries scheme, rounds, salt and hash separated by '$', so verify() needs nothing but the
 * candidate password and that text. The tests share no state and can run in any order.
 */
#include "platform/PasswordHash.h"
#include "tests/support/MainTeste.h"

class TstPasswordHash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void vetoresConhecidos_data()
    {
        QTest::addColumn<QByteArray>("senha");
        QTest::addColumn<QByteArray>("sal");
        QTest::addColumn<int>("iteracoes");
        QTest::addColumn<int>("tamanho");
        // Lowercase hex, because toHex() writes it that way. It holds two digits per byte, so a
        // 64-byte key takes 128 characters.
        QTest::addColumn<QByteArray>("esperado");
        // RFC 7914, section 11
        QTest::newRow("rfc7914 c=1") << QByteArray("passwd") << QByteArray("salt") << 1 << 64
                                     << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                                   "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("rfc7914 c=80000") << QByteArray("Password") << QByteArray("NaCl") << 80000 << 64
                                         << QByteArray(
                                                "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                                                "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
        QTest::newRow("c=1 dk=32") << QByteArray("password") << QByteArray("salt") << 1 << 32
                                   << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("c=4096 dk=32") << QByteArray("password") << QByteArray("salt") << 4096 << 32
                                      << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    }
    void vetoresConhecidos()
    {
        QFETCH(QByteArray, senha);
        QFETCH(QByteArray, sal);
        QFETCH(int, iteracoes);
        QFETCH(int, tamanho);
        QFETCH(QByteArray, esperado);
        QCOMPARE(PasswordHash::pbkdf2Sha256(senha, sal, iteracoes, tamanho).toHex(), esperado);
    }

    // Uses 1000 rounds to keep the test quick. The count has to show up in the text, since
    // verify() is given no other source for it.
    void hashConfereEDescreveASi()
    {
        const QString h = PasswordHash::hash(QStringLiteral("Açaí#2024"), 1000);
        QVERIFY(h.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
        QVERIFY(!h.contains(QStringLiteral("Açaí")));
        QVERIFY(PasswordHash::isHash(h));
        QVERIFY(PasswordHash::verify(QStringLiteral("Açaí#2024"), h));
        // Only the case of the first letter differs, and it is a non-ASCII one, so folding case or
        // dropping accents before hashing would fail here.
        QVERIFY(!PasswordHash::verify(QStringLiteral("açaí#2024"), h));
        QVERIFY(!PasswordHash::verify(QString(), h));
    }

    // Equal passwords must give different texts, each still verifiable, which works only if the
    // salt is fresh per call and stored with the hash.
    void salAleatorio()
    {
        const QString a = PasswordHash::hash(QStringLiteral("segredo"), 1000);
        const QString b = PasswordHash::hash(QStringLiteral("segredo"), 1000);
        QVERIFY(a != b);
        QVERIFY(PasswordHash::verify(QStringLiteral("segredo"), a));
        QVERIFY(PasswordHash::verify(QStringLiteral("segredo"), b));
    }

    void textoMalFormadoNuncaConfere_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::newRow("vazio") << QString();
        QTest::newRow("texto claro") << QStringLiteral("segredo");
        QTest::newRow("outro esquema") << QStringLiteral("md5$1$c2Fs$aGFzaA==");
        QTest::newRow("iteracoes zero") << QStringLiteral("pbkdf2-sha256$0$c2Fs$aGFzaA==");
        QTest::newRow("iteracoes demais") << QStringLiteral("pbkdf2-sha256$999999999$c2Fs$aGFzaA==");
        // Refused before any work: these would freeze the login window for many seconds.
        QTest::newRow("dez milhoes") << QStringLiteral("pbkdf2-sha256$10000000$c2Fs$aGFzaA==");
        QTest::newRow("acima do limite") << QStringLiteral("pbkdf2-sha256$1000001$c2Fs$aGFzaA==");
        // One below the 1000 rounds that the tests above expect to be accepted, so this row pins
        // the lower edge.
        QTest::newRow("abaixo do limite") << QStringLiteral("pbkdf2-sha256$999$c2Fs$aGFzaA==");
        // 4096 bytes become 5464 Base64 characters, far longer than a SHA-256 digest needs.
        QTest::newRow("hash enorme") << QStringLiteral("pbkdf2-sha256$1000$c2Fs$")
                + QString::fromLatin1(QByteArray(4096, 'a').toBase64());
        QTest::newRow("base64 invalido") << QStringLiteral("pbkdf2-sha256$10$***$aGFzaA==");
        QTest::newRow("partes faltando") << QStringLiteral("pbkdf2-sha256$10$c2Fs");
    }
    void textoMalFormadoNuncaConfere()
    {
        QFETCH(QString, guardado);
        QVERIFY(!PasswordHash::isHash(guardado));
        QVERIFY(!PasswordHash::verify(QStringLiteral("segredo"), guardado));
        // Offering the stored text as its own password catches a fallback that compares the two
        // strings directly, which would let "segredo" match itself.
        QVERIFY(!PasswordHash::verify(guardado, guardado));
    }
};

TAVOLITE_TEST_MAIN(TstPasswordHash)
#include "tst_passwordhash.moc"
