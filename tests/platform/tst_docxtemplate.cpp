/*
 * Builds small .docx packages in a temporary folder, fills them through DocxTemplate and reads the
 * saved entries back to compare paragraph text, raw markup and bytes. Modelo writes the package
 * around a body made by Runs or Logo, while Parte and Paragrafos take the result apart again. The
 * usual order is open, then setValue, setRows or setLogo, then save, and one opened template may
 * be saved several times. One test stays apart from this path and sends markup through XmlTree
 * alone. Tests that write files create their own folder, so none depends on what another left
 * behind.
 */
#include "platform/DocxTemplate.h"
#include "platform/XmlTree.h"
#include "platform/ZipReader.h"
#include "platform/ZipWriter.h"
#include "tests/support/MainTeste.h"

#include <QBuffer>
#include <QImage>

// Filling a Word template: placeholders split by the word processor, repeated table rows, headers,
// escaping, line breaks and the logo picture.
class TestDocxTemplate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arvoreDevolveOQueLeu();
    void marcadoresDivididosEmRuns();
    void linhasRepetidasPorRegistro();
    void valoresEscapadosEQuebras();
    void logoTrocadoOuRetirado();
    void templateInvalidoNaoGravaArquivo();

private:
    // Declares the prefixes w, r, wp and a on the root, because the fragments from Runs and Logo
    // use them without declaring them. The body goes in as raw markup, so a caller can also pass a
    // broken fragment on purpose.
    static QString Documento(const QString &corpo)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                              "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                              "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                              "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
                              "<w:body>%1</w:body></w:document>")
            .arg(corpo);
    }
    // Each piece becomes its own bold run within one paragraph, which is how a placeholder ends up
    // cut into parts. The pieces are not escaped, so they must already be valid XML text. The
    // xml:space attribute protects blanks at the edge of a piece.
    static QString Runs(const QStringList &pedacos)
    {
        QString p = QStringLiteral("<w:p>");
        for (const QString &t : pedacos)
            p += QStringLiteral("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(t);
        return p + QStringLiteral("</w:p>");
    }
    // The size appears twice, in wp:extent and in a:ext, both 1000 x 1000. The id rId5 has to
    // match the relationship that Modelo writes, or the picture would point at nothing.
    static QString Logo()
    {
        return QStringLiteral("<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"1000\" cy=\"1000\"/>"
                              "<wp:docPr id=\"1\" name=\"Imagem 1\" descr=\"logo\"/><a:graphic><a:graphicData>"
                              "<a:blip r:embed=\"rId5\"/><a:xfrm><a:ext cx=\"1000\" cy=\"1000\"/></a:xfrm>"
                              "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>");
    }
    // A template of the given body (and header), written with our ZIP layer.
    static QString Modelo(const QTemporaryDir &dir, const QString &corpo, const QString &cabecalho = QString())
    {
        // The name is fixed, so a folder holds one template at a time; every test calls this once
        // per folder.
        const QString caminho = dir.filePath(QStringLiteral("modelo.docx"));
        ZipWriter zip;
        zip.open(caminho);
        zip.addData(QStringLiteral("[Content_Types].xml"),
                    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                    "content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
        zip.addData(QStringLiteral("word/document.xml"), Documento(corpo).toUtf8());
        zip.addData(QStringLiteral("word/_rels/document.xml.rels"),
                    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                    "relationships\"><Relationship Id=\"rId5\" Type=\"image\" Target=\"media/image1.png\"/>"
                    "</Relationships>");
        // Three plain bytes stand in for the picture. That is enough because they are only
        // compared, never decoded.
        zip.addData(QStringLiteral("word/media/image1.png"), "png");
        // The header reuses the document wrapper: the root is renamed to w:hdr and the body tags
        // are dropped, so paragraphs sit directly under the root. No relationship refers to this
        // entry, yet the tests expect its placeholders to be filled.
        if (!cabecalho.isEmpty())
            zip.addData(QStringLiteral("word/header1.xml"),
                        Documento(cabecalho).replace("w:document", "w:hdr").remove("<w:body>").remove("</w:body>").toUtf8());
        // A failed commit is only logged and the path is still returned, so the caller notices it
        // when it opens the template.
        if (!zip.commit())
            qWarning() << zip.errorString();
        return caminho;
    }
    // Reading is skipped when the archive does not open. Either failure is logged rather than
    // returned, so the caller sees only the bytes.
    static QByteArray Parte(const QString &docx, const QString &parte)
    {
        ZipReader zip;
        QByteArray dados;
        if (!zip.open(docx) || !zip.read(parte, &dados))
            qWarning() << zip.errorString();
        return dados;
    }
    // The text of each paragraph of a part, line breaks as "\n".
    static QStringList Paragrafos(const QByteArray &xml)
    {
        XmlTree arvore;
        arvore.parse(xml);
        QStringList textos;
        // Paragraphs lie directly in the body, in a header root or inside table cells. The
        // expected lists include all of these, so the search from the root has to reach nested
        // levels.
        for (XmlNode *p : arvore.root()->elements(QStringLiteral("w:p"))) {
            QString t;
            // Text from all runs of a paragraph is joined, so a value compares as one string
            // however the runs were cut. A paragraph without text still adds an empty entry, which
            // the logo test relies on.
            p->visit([&](XmlNode *n) {
                if (n->name == QLatin1String("w:t"))
                    t += n->innerText();
                else if (n->name == QLatin1String("w:br"))
                    t += QLatin1Char('\n');
                return true;
            });
            textos << t;
        }
        return textos;
    }
};

void TestDocxTemplate::arvoreDevolveOQueLeu()
{
    // The sample holds what a careless round trip loses: a text node of one blank, a comment, an
    // entity and an empty element.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                           "<w:document xmlns:w=\"urn:w\"><!--c--><w:p><w:r><w:t xml:space=\"preserve\"> </w:t>"
                           "</w:r><w:r><w:t>a &amp; b</w:t></w:r></w:p><w:sectPr/></w:document>";
    XmlTree arvore;
    QVERIFY(arvore.parse(xml));
    const QByteArray escrito = arvore.serialize();
    // The blank run between words survives, as do the declaration and the namespace.
    QVERIFY(escrito.contains("<w:t xml:space=\"preserve\"> </w:t>"));
    QVERIFY(escrito.contains("xmlns:w=\"urn:w\""));
    QVERIFY(escrito.contains("standalone=\"yes\""));
    QVERIFY(escrito.contains("<!--c-->"));
    // The entity is decoded on reading and must be escaped exactly once on writing; a double
    // escape would give "a &amp;amp; b" and fail here.
    QVERIFY(escrito.contains("a &amp; b"));
    QVERIFY(escrito.contains("<w:sectPr/>"));
    // Closing a while b is still open is malformed, so parse must answer false.
    QVERIFY(!arvore.parse("<a><b></a>"));
}

void TestDocxTemplate::marcadoresDivididosEmRuns()
{
    QTemporaryDir dir;
    // Even the brace pairs are cut here: "{" ends the first run and the second "{" starts the
    // next, and the closing pair is split likewise. The second placeholder has blanks inside its
    // braces, which must not become part of the name.
    const QString modelo = Modelo(dir,
                                  Runs({"Nº {", "{orcamento.", "numero}", "} de {{ orcamento.data }}."})
                                      + Runs({"{{desconhecido}}fim"}),
                                  Runs({"{{empresa", ".nome}}"}));
    DocxTemplate docx;
    QVERIFY2(docx.open(modelo), qPrintable(docx.errorString()));
    docx.setValue("orcamento.numero", "2302-15");
    docx.setValue("orcamento.data", "05/02/2023");
    docx.setValue("empresa.nome", "Painéis Ltda");
    const QString saida = dir.filePath("saida.docx");
    QVERIFY2(docx.save(saida), qPrintable(docx.errorString()));
    QCOMPARE(Paragrafos(Parte(saida, "word/document.xml")),
             (QStringList {QStringLiteral("Nº 2302-15 de 05/02/2023."), QStringLiteral("fim")}));
    QCOMPARE(Paragrafos(Parte(saida, "word/header1.xml")), QStringList {QStringLiteral("Painéis Ltda")});
    // A name without a value is replaced by nothing, which leaves "fim" in the text above, and is
    // reported here without its braces.
    QCOMPARE(docx.unknownNames(), QStringList {QStringLiteral("desconhecido")});
    // The runs keep their formatting and the other entries come through untouched.
    QVERIFY(Parte(saida, "word/document.xml").contains("<w:b/>"));
    QCOMPARE(Parte(saida, "word/media/image1.png"), QByteArray("png"));
}

void TestDocxTemplate::linhasRepetidasPorRegistro()
{
    // The row mixes a field of the record with a single value, so orcamento.numero has to be
    // filled again in every copy of the row.
    const QString linhaItem = QStringLiteral("<w:tr><w:tc>%1</w:tc><w:tc>%2</w:tc></w:tr>")
                                  .arg(Runs({"{{item.qtde}}"}), Runs({"{{item.", "descricao}} ({{orcamento.numero}})"}));
    const QString linhaCond = QStringLiteral("<w:tr><w:tc>%1</w:tc></w:tr>").arg(Runs({"{{condicao.item}}: {{condicao.valor}}"}));
    const QString cabecalho = QStringLiteral("<w:tr><w:tc>%1</w:tc></w:tr>").arg(Runs({"QTDE"}));
    QTemporaryDir dir;
    const QString modelo = Modelo(dir, QStringLiteral("<w:tbl>%1%2</w:tbl><w:tbl>%3</w:tbl>").arg(cabecalho, linhaItem, linhaCond));
    DocxTemplate docx;
    QVERIFY(docx.open(modelo));
    docx.setValue("orcamento.numero", "7");
    // A value that looks like a placeholder is written as typed.
    docx.setRows("item", {{{"qtde", "2"}, {"descricao", "Quadro {{orcamento.numero}}"}}, {{"qtde", "1"}, {"descricao", "Montagem"}}});
    docx.setRows("condicao", {});
    const QString saida = dir.filePath("saida.docx");
    QVERIFY(docx.save(saida));
    // Two records give two copies of the item row in the order they were set. If filled text were
    // scanned again, the third entry would read "Quadro 7 (7)".
    QCOMPARE(Paragrafos(Parte(saida, "word/document.xml")),
             (QStringList {"QTDE", "2", "Quadro {{orcamento.numero}} (7)", "1", "Montagem (7)"}));
    // No condition: its row is left out, the table stays.
    QCOMPARE(Parte(saida, "word/document.xml").count("<w:tr>"), 3);
    // A group set with no records still counts as known, so its placeholders are not reported.
    QVERIFY(docx.unknownNames().isEmpty());

    // The template is kept as read: a second fill starts from it again.
    docx.setRows("item", {{{"qtde", "5"}, {"descricao", "X"}}});
    QVERIFY(docx.save(saida));
    QCOMPARE(Paragrafos(Parte(saida, "word/document.xml")), (QStringList {"QTDE", "5", "X (7)"}));
}

void TestDocxTemplate::valoresEscapadosEQuebras()
{
    QTemporaryDir dir;
    const QString modelo = Modelo(dir, Runs({"{{orcamento.observacao}}"}));
    DocxTemplate docx;
    QVERIFY(docx.open(modelo));
    // Holds both kinds of line ending: "\r\n" must count as one break, so three lines need two
    // w:br elements.
    docx.setValue("orcamento.observacao", "Cabos & barramentos <\"cobre\"> 'x'\r\nSegunda linha\nTerceira");
    const QString saida = dir.filePath("saida.docx");
    QVERIFY(docx.save(saida));
    const QByteArray xml = Parte(saida, "word/document.xml");
    // Only the part up to the first "<" is checked raw, because quotes may stand in XML text
    // either plain or as entities. The comparison of parsed text covers the rest.
    QVERIFY(xml.contains("Cabos &amp; barramentos &lt;"));
    QCOMPARE(Paragrafos(xml), QStringList {"Cabos & barramentos <\"cobre\"> 'x'\nSegunda linha\nTerceira"});
    QCOMPARE(xml.count("<w:br/>"), 2);
}

void TestDocxTemplate::logoTrocadoOuRetirado()
{
    QTemporaryDir dir;
    const QString modelo = Modelo(dir, Logo() + Runs({"texto"}));
    // The picture is twice as wide as high. In the 1000 x 1000 box the scale is the smaller of
    // 1000/200 = 5 and 1000/100 = 10, which gives 1000 x 500.
    QImage imagem(200, 100, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    const QString logo = dir.filePath("logo empresa.jpg");
    QVERIFY(imagem.save(logo));

    DocxTemplate docx;
    QVERIFY(docx.open(modelo));
    docx.setLogo(logo);
    const QString com = dir.filePath("com.docx");
    QVERIFY2(docx.save(com), qPrintable(docx.errorString()));
    QFile arquivo(logo);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    // The picture file is stored byte for byte, not encoded again. Its entry has a fixed base
    // name, so the blank in "logo empresa.jpg" does not reach the relationship target.
    QCOMPARE(Parte(com, "word/media/logo_tavolite.jpg"), arquivo.readAll());
    QVERIFY(Parte(com, "word/_rels/document.xml.rels").contains("Target=\"media/logo_tavolite.jpg\""));
    // The template declares a content type for xml only, so the entry for jpg has to be added
    // during the fill.
    QVERIFY(Parte(com, "[Content_Types].xml").contains("Extension=\"jpg\" ContentType=\"image/jpeg\""));
    // Fitted into the 1000 x 1000 box with its proportions.
    QVERIFY2(Parte(com, "word/document.xml").contains("<wp:extent cx=\"1000\" cy=\"500\"/>"), Parte(com, "word/document.xml").constData());

    // An empty path removes the drawing but keeps its paragraph, hence the empty first entry
    // below. This is the same opened template, so the earlier logo must not linger.
    docx.setLogo(QString());
    const QString sem = dir.filePath("sem.docx");
    QVERIFY(docx.save(sem));
    QVERIFY(!Parte(sem, "word/document.xml").contains("w:drawing"));
    QCOMPARE(Paragrafos(Parte(sem, "word/document.xml")), (QStringList {"", "texto"}));
}

void TestDocxTemplate::templateInvalidoNaoGravaArquivo()
{
    QTemporaryDir dir;
    DocxTemplate docx;
    QVERIFY(!docx.open(dir.filePath("nao_existe.docx")));
    QVERIFY(docx.errorString().contains("nao_existe.docx"));

    // The archive itself is sound and open succeeds; the unclosed paragraph is found only when
    // save processes the part. The error must name that part, and no output file may remain.
    const QString modelo = Modelo(dir, QStringLiteral("<w:p>sem fim"));
    QVERIFY(docx.open(modelo));
    const QString saida = dir.filePath("saida.docx");
    QVERIFY(!docx.save(saida));
    QVERIFY(docx.errorString().contains("word/document.xml"));
    QVERIFY(!QFile::exists(saida));
}

TAVOLITE_TEST_MAIN(TestDocxTemplate)
#include "tst_docxtemplate.moc"
