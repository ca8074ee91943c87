/*
 * Feeds RTF bytes to RtfReader and inspects the QTextDocument it fills: character and paragraph
 * formats, decoded characters, and the answer to input that is not RTF or does not exist. A table
 * of hostile or broken documents then fixes how far the reader tolerates damage, with the exact
 * plain text expected for each row. Success, an empty error text and the document's content are
 * checked together, so a refused input must also leave the new document empty.
 */
#include "platform/RtfReader.h"
#include "tests/support/LimitesTeste.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// What the terms of use and the budget cover letter rely on.
class TestRtfReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void estilosEAlinhamento();
    void caracteresEscapados();
    void naoRtf();
    void arquivoAusente();
    void entradasPatologicas_data();
    void entradasPatologicas();
};

namespace {

QTextCharFormat FormatoDe(QTextDocument &doc, const QString &trecho)
{
    // Finds the first occurrence, so the fragment must be present in the document and should not
    // appear earlier in another style.
    const QTextCursor c = doc.find(trecho);
    QTextCursor meio(&doc);
    // QTextCursor::charFormat() describes the character before the position, so one step past the
    // start gives the format of the fragment's first letter.
    meio.setPosition(c.selectionStart() + 1);
    return meio.charFormat();
}

} // namespace

void TestRtfReader::estilosEAlinhamento()
{
    // \fs counts half points, so \fs32 is 16 points and \fs20 is 10. The italic is closed only by
    // the end of its group, while bold and underline are switched off by control words.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
                           "\\pard\\qc\\b\\fs32 Titulo\\b0\\fs20\\par"
                           "\\pard\\qj normal {\\i italico} \\ul sublinhado\\ulnone\\par"
                           "\\pard\\qr direita\\par}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, &doc));
    QCOMPARE(doc.blockCount() >= 3, true);
    const QTextBlock titulo = doc.findBlock(doc.find(QStringLiteral("Titulo")).selectionStart());
    // The mask drops vertical alignment flags, which would otherwise break the equality.
    QCOMPARE(titulo.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(FormatoDe(doc, QStringLiteral("Titulo")).font().bold());
    QCOMPARE(FormatoDe(doc, QStringLiteral("Titulo")).font().pointSizeF(), 16.0);
    QCOMPARE(FormatoDe(doc, QStringLiteral("normal")).font().pointSizeF(), 10.0);
    QVERIFY(!FormatoDe(doc, QStringLiteral("normal")).font().bold());
    QVERIFY(FormatoDe(doc, QStringLiteral("italico")).font().italic());
    // Shows that leaving the group restored the style that was in force before it.
    QVERIFY(!FormatoDe(doc, QStringLiteral("sublinhado")).font().italic());
    QVERIFY(FormatoDe(doc, QStringLiteral("sublinhado")).font().underline());
    const QTextBlock direita = doc.findBlock(doc.find(QStringLiteral("direita")).selectionStart());
    QCOMPARE(direita.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The paragraph before "direita" is the one opened with \qj.
    QCOMPARE(direita.previous().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
}

void TestRtfReader::caracteresEscapados()
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252 Aten\\'e7\\'e3o: \\{chaves\\} e \\\\barra; "
                           "\\uc1\\u8364?\\u-3913? fim\\par}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, &doc));
    // Trimmed because the closing \par can leave an empty paragraph at the end.
    QCOMPARE(doc.toPlainText().trimmed(),
             QStringLiteral("Atenção: {chaves} e \\barra; €") + QChar(0xF0B7) + QStringLiteral(" fim"));
}

void TestRtfReader::naoRtf()
{
    QTextDocument doc;
    QString erro;
    QVERIFY(!RtfReader::read("texto simples", &doc, &erro));
    QVERIFY(!erro.isEmpty());
}

void TestRtfReader::arquivoAusente()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("antes"));
    // Called without an error pointer, which is therefore optional.
    QVERIFY(!RtfReader::readFile(QStringLiteral("/nao/existe/termos_uso.rtf"), &doc));
}

void TestRtfReader::entradasPatologicas_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("lido");
    QTest::addColumn<QString>("texto");
    const QByteArray r = "{\\rtf1 ";
    const QString substituto(QChar(0xFFFD));
    QTest::newRow("\\u sem pular além do grupo") << r + "{\\u8364}abc}" << true << QStringLiteral("€abc");
    QTest::newRow("\\uc5 sem pular além do grupo") << r + "{\\uc5\\u65 A}BCDEFG}" << true << QStringLiteral("ABCDEFG");
    // A sign is not a hex digit, although a general number parser would accept it. The escape is
    // dropped and the characters after it stay as text.
    QTest::newRow("\\'-1 não é hexadecimal") << r + "a\\'-1b}" << true << QStringLiteral("a-1b");
    QTest::newRow("\\'+4 não é hexadecimal") << r + "a\\'+4b}" << true << QStringLiteral("a+4b");
    QTest::newRow("\\' no fim") << r + "a\\'4" << true << QStringLiteral("a4");
    QTest::newRow("\\'00") << r + "a\\'00b}" << true << QStringLiteral("ab");
    QTest::newRow("\\u0") << r + "a\\u0?b}" << true << "a" + substituto + "b";
    QTest::newRow("surrogate alto solto") << r + "a\\u55357?b}" << true << "a" + substituto + "b";
    QTest::newRow("surrogate baixo solto") << r + "a\\u56832?b}" << true << "a" + substituto + "b";
    // -10179 is 0xD83D, the high half of a pair. The group ends before a low half arrives, so
    // U+FFFD takes its place.
    QTest::newRow("surrogate alto no fim do grupo") << r + "{a\\u-10179?}b}" << true << "a" + substituto + "b";
    // -10179 and -8704 are 0xD83D and 0xDE00, which together encode U+1F600. Each has its own
    // fallback "?", and skipping the first must not break the pair.
    QTest::newRow("par de surrogates") << r + "a\\u-10179?\\u-8704?b}" << true << QStringLiteral("a😀b");
    QTest::newRow("\\u acima de 65535") << r + "a\\u99999?b}" << true << "a" + substituto + "b";
    // The length is given because a constructor that looks for the end of the string would stop at
    // the NUL.
    QTest::newRow("NUL cru") << r + QByteArray("a\0b}", 4) << true << QStringLiteral("ab");
    QTest::newRow("5 MB de chaves abertas") << r + QByteArray(5 << 20, '{') + "x" << true << QStringLiteral("x");
    QTest::newRow("5 MB de grupos aninhados")
        << r + QByteArray(5 << 19, '{') + "x" + QByteArray(5 << 19, '}') << true << QStringLiteral("x");
    QTest::newRow("1 milhão de grupos com texto") << r + QByteArray("{a").repeated(1 << 20) + QByteArray(1 << 20, '}')
            + "}" << true << QString(1 << 20, QLatin1Char('a'));
    // The first brace closes the document and the others have nothing to close, yet the "b" after
    // them is still read.
    QTest::newRow("fechamentos soltos") << r + "a" + QByteArray(1 << 20, '}') + "b" << true << QStringLiteral("ab");
    QTest::newRow("medidas enormes") << r + "\\fs2147483647 a\\li2147483647\\fi-2147483647\\sb99999999999 b}" << true
                                     << QStringLiteral("ab");
    // \bin announces more bytes than the input holds, so everything left is taken as binary data
    // and none of it becomes text.
    QTest::newRow("\\bin enorme") << r + "a\\bin2147483647 xyz}" << true << QStringLiteral("a");
    QTest::newRow("palavra de 5 MB") << r + "\\" + QByteArray(5 << 20, 'a') + " b}" << true << QStringLiteral("b");
    QTest::newRow("parâmetro de 1 MB") << r + "\\fs" + QByteArray(1 << 20, '9') + " b}" << true << QStringLiteral("b");
    QTest::newRow("tabela de fontes sem fim")
        << r + "{\\fonttbl" + QByteArray("{\\f1 Arial;}").repeated(200000) << true << QString();
    QTest::newRow("tabela de cores de 1 MB")
        << r + "{\\colortbl" + QByteArray(1 << 20, ';') + "}\\cf99999 x}" << true << QStringLiteral("x");
    // Bold changes at each letter, giving 200000 short runs of format to build.
    QTest::newRow("negrito a cada letra")
        << r + QByteArray("\\b a\\b0 b").repeated(100000) + "}" << true << QStringLiteral("ab").repeated(100000);
    // The only row that is refused; the cause is its size, one byte over 64 MB even before the
    // header is counted.
    QTest::newRow("maior que 64 MB") << r + QByteArray((64 << 20) + 1, 'x') << false << QString();
}

void TestRtfReader::entradasPatologicas()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, lido);
    QFETCH(QString, texto);
    LimiteTempo limite(QString::fromUtf8(QTest::currentDataTag()));
    QTextDocument doc;
    QString erro;
    QCOMPARE(RtfReader::read(rtf, &doc, &erro), lido);
    QCOMPARE(erro.isEmpty(), lido);
    QCOMPARE(doc.toPlainText(), texto);
    QVERIFY(PicoMemoriaMiB() < LimiteMemoriaMiB);
}

// Text formats rely on fonts, which need a GUI application object; QTEST_MAIN creates one, unlike
// QTEST_GUILESS_MAIN.
QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
