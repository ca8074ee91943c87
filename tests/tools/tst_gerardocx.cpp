/*
 * Starts the built generator as a separate process and judges it by its exit code, its output
 * lines and the files it leaves. Each test builds a job in a temporary folder with Job, writes it
 * with ExportarJSON, passes the path to Rodar, and then looks at the DOCX or PDF. The tests remove
 * the job file themselves once the last run has read it.
 */
#include "budgets/uConfigJSON.h"
#include "platform/ZipReader.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PdfTeste.h"

#include <QProcess>
#include <QStandardPaths>

// The DOCX generator as the conversion window starts it: program, job file, token.
class TestGerarDocx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tokenInvalidoNaoGravaNada();
    void documentoEPdf();
    void semLibreOfficeDocxAindaSai();
    void modeloSemLogo();

private:
    struct Execucao
    {
        // Stays -1 when the program hangs or crashes, so such a run passes neither a check for 0
        // nor one for a positive error code.
        int codigo = -1;
        QStringList linhas;
    };
    static Execucao Rodar(const QString &job, const QString &token, const QStringList &ambienteExtra = {})
    {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Splits at the first equals sign only: "A=b=c" gives the name A and the value b=c.
        for (const QString &v : ambienteExtra)
            ambiente.insert(v.section('=', 0, 0), v.section('=', 1));
        p.setProcessEnvironment(ambiente);
        p.start(QCoreApplication::applicationDirPath() + "/../app/tavolite-gerardocx", {job, token});
        Execucao e;
        // Longer than the generator's own waits for LibreOffice, 30 + 180 + 5 seconds at worst, so
        // that its message arrives before this gives up.
        if (!p.waitForFinished(240000))
            return e;
        e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        e.linhas = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return e;
    }
    static QString Modelo(const char *nome)
    {
        return QFileInfo(QFINDTESTDATA(QStringLiteral("../../resources/templates/docx/") + nome)).absoluteFilePath();
    }
    static TConfigJSON Job(const QString &pasta, const char *modelo, bool pdf)
    {
        TConfigJSON job;
        // The saida folder does not exist yet, so finding it later shows that the generator got as
        // far as creating it.
        job.Template = {Modelo(modelo), pasta + "/saida/", "2302-15_RV_2", QString(), pdf};
        job.Empresa = {"Painéis Sul", "Rua A, 1 — Centro", pasta + "/"};
        job.Orcamento.Numero = "2302-15";
        job.Orcamento.Data = QDate(2023, 2, 5);
        job.Orcamento.Cliente = "Laticínios Serra & Azul";
        job.Orcamento.ValorTotal = 1234.5;
        job.Orcamento.AdicionarItemOrcamento({2, "Quadro QGBT <principal>", 617.25, 1234.5});
        job.Orcamento.AdicionarItemCondicaoComercial({"PRAZO DE ENTREGA", "45 dias"});
        return job;
    }
    // Returns the body as raw XML, so the tests look for &amp; and &lt; here but for the plain
    // characters in the PDF. An unreadable file gives empty text, which a check for something
    // absent would pass on its own.
    static QString TextoDocx(const QString &docx)
    {
        ZipReader zip;
        QByteArray xml;
        if (!zip.open(docx) || !zip.read(QStringLiteral("word/document.xml"), &xml))
            return QString();
        return QString::fromUtf8(xml);
    }
};

void TestGerarDocx::tokenInvalidoNaoGravaNada()
{
    QTemporaryDir dir;
    TConfigJSON job = Job(dir.path(), "default.docx", false);
    const QString arquivo = job.ExportarJSON();
    const Execucao e = Rodar(arquivo, "00000000000000000000000000000000");
    QVERIFY(e.codigo > 0);
    QCOMPARE(e.linhas, QStringList {"[ERROR] Token de acesso inválido"});
    // The token is checked before the job is read or a folder made.
    QVERIFY(!QDir(dir.filePath("saida")).exists());
    QVERIFY(Rodar(arquivo, QString()).codigo > 0);
    QFile::remove(arquivo);
}

void TestGerarDocx::documentoEPdf()
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice não instalado");
    QTemporaryDir dir;
    TConfigJSON job = Job(dir.path(), "default.docx", true);
    const QString arquivo = job.ExportarJSON();
    const Execucao e = Rodar(arquivo, TokenGeradorDocx);
    // Removed before the checks, because a failing one returns at once and would leave the file
    // behind.
    QFile::remove(arquivo);
    QCOMPARE(e.codigo, 0);
    QVERIFY2(e.linhas.contains("[INFO] Gerando documento docx"), qPrintable(e.linhas.join('\n')));
    QVERIFY(e.linhas.contains("[INFO] Convertendo em PDF"));
    QVERIFY2(e.linhas.last().startsWith("[SUCCESS]"), qPrintable(e.linhas.join('\n')));
    QVERIFY(!e.linhas.join('\n').contains("[ERROR]"));

    const QString docx = dir.filePath("saida/2302-15_RV_2.docx");
    QVERIFY(TextoDocx(docx).contains("Laticínios Serra &amp; Azul"));
    QVERIFY(!TextoDocx(docx).contains("{{"));
    const QString texto = TextoPdf(dir.filePath("saida/2302-15_RV_2.pdf"));
    // The total 1234.5 and the date QDate(2023, 2, 5) must come out in Brazilian form, as R$
    // 1.234,50 and 05/02/2023.
    for (const char *esperado : {"Painéis Sul", "Laticínios Serra & Azul", "Quadro QGBT <principal>", "R$ 1.234,50",
                                 "PRAZO DE ENTREGA", "45 dias", "2302-15", "05/02/2023"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
}

void TestGerarDocx::semLibreOfficeDocxAindaSai()
{
    QTemporaryDir dir;
    TConfigJSON job = Job(dir.path(), "default.docx", true);
    const QString arquivo = job.ExportarJSON();
    // With PATH reduced to this folder the generator finds no LibreOffice; the generator itself is
    // started by its full path and is not affected.
    const Execucao e = Rodar(arquivo, TokenGeradorDocx, {"PATH=" + dir.path()});
    QFile::remove(arquivo);
    QCOMPARE(e.codigo, 0);
    QVERIFY(e.linhas.contains("[ERROR] LibreOffice não está instalado: o PDF não foi criado"));
    QVERIFY(e.linhas.last().startsWith("[SUCCESS]"));
    QVERIFY(QFile::exists(dir.filePath("saida/2302-15_RV_2.docx")));
    QVERIFY(!QFile::exists(dir.filePath("saida/2302-15_RV_2.pdf")));
}

void TestGerarDocx::modeloSemLogo()
{
    QTemporaryDir dir;
    TConfigJSON job = Job(dir.path(), "simples.docx", false);
    job.Template.NomeArquivo = "2302-15";
    const QString arquivo = job.ExportarJSON();
    const Execucao e = Rodar(arquivo, TokenGeradorDocx);
    QCOMPARE(e.codigo, 0);
    const QString xml = TextoDocx(dir.filePath("saida/2302-15.docx"));
    QVERIFY(xml.contains("Quadro QGBT &lt;principal&gt;"));
    QVERIFY(xml.contains("PRAZO DE ENTREGA"));

    // A template that is not there is an error line and no document.
    job.Template.ArquivoDOCX = dir.filePath("nao_existe.docx");
    job.Template.NomeArquivo = "outro";
    // Writes the changed job over the same file, whose path arquivo still holds.
    job.ExportarJSON();
    const Execucao falha = Rodar(arquivo, TokenGeradorDocx);
    QFile::remove(arquivo);
    QVERIFY(falha.codigo > 0);
    QVERIFY(falha.linhas.last().startsWith("[ERROR]"));
    QVERIFY(!QFile::exists(dir.filePath("saida/outro.docx")));
}

TAVOLITE_TEST_MAIN(TestGerarDocx)
#include "tst_gerardocx.moc"
