#include "platform/RtfReader.h"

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
};

namespace {

QTextCharFormat FormatoDe(QTextDocument &doc, const QString &trecho)
{
    const QTextCursor c = doc.find(trecho);
    QTextCursor meio(&doc);
    meio.setPosition(c.selectionStart() + 1);
    return meio.charFormat();
}

} // namespace

void TestRtfReader::estilosEAlinhamento()
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
                           "\\pard\\qc\\b\\fs32 Titulo\\b0\\fs20\\par"
                           "\\pard\\qj normal {\\i italico} \\ul sublinhado\\ulnone\\par"
                           "\\pard\\qr direita\\par}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, &doc));
    QCOMPARE(doc.blockCount() >= 3, true);
    const QTextBlock titulo = doc.findBlock(doc.find(QStringLiteral("Titulo")).selectionStart());
    QCOMPARE(titulo.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(FormatoDe(doc, QStringLiteral("Titulo")).font().bold());
    QCOMPARE(FormatoDe(doc, QStringLiteral("Titulo")).font().pointSizeF(), 16.0);
    QCOMPARE(FormatoDe(doc, QStringLiteral("normal")).font().pointSizeF(), 10.0);
    QVERIFY(!FormatoDe(doc, QStringLiteral("normal")).font().bold());
    QVERIFY(FormatoDe(doc, QStringLiteral("italico")).font().italic());
    QVERIFY(!FormatoDe(doc, QStringLiteral("sublinhado")).font().italic());
    QVERIFY(FormatoDe(doc, QStringLiteral("sublinhado")).font().underline());
    const QTextBlock direita = doc.findBlock(doc.find(QStringLiteral("direita")).selectionStart());
    QCOMPARE(direita.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(direita.previous().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
}

void TestRtfReader::caracteresEscapados()
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252 Aten\\'e7\\'e3o: \\{chaves\\} e \\\\barra; "
                           "\\uc1\\u8364?\\u-3913? fim\\par}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, &doc));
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
    QVERIFY(!RtfReader::readFile(QStringLiteral("/nao/existe/termos_uso.rtf"), &doc));
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
