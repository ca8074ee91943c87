// tavolite-gerardocx <job.json> <token>
//
// Fills the job's Word template with its budget and writes the DOCX (and, when asked, a PDF made
// by LibreOffice) into the job's folder. Progress goes to the standard output as lines marked
// "[INFO]", "[ERROR]" and "[SUCCESS]", which the program shows in its conversion window; the
// exit code is 0 only when the DOCX was written.
#include "budgets/uConfigJSON.h"
#include "platform/DocxTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

// Standard output into a pipe is held back in blocks; without the flush the progress lines would
// reach the reader late, perhaps all at the end.
void Linha(const char *marca, const QString &texto)
{
    std::fprintf(stdout, "%s %s\n", marca, texto.toUtf8().constData());
    std::fflush(stdout);
}
void Info(const QString &texto)
{
    Linha("[INFO]", texto);
}
int Erro(const QString &texto, int codigo)
{
    Linha("[ERROR]", texto);
    return codigo;
}

// Every member of an object as "prefix.member" text.
void Valores(DocxTemplate &docx, const QString &prefixo, const QJsonObject &objeto)
{
    // Numbers, lists and objects are passed over; the lists main needs go through setRows. The
    // text arquivo_logo of empresa, for example, becomes the value "empresa.arquivo_logo".
    for (auto it = objeto.begin(); it != objeto.end(); ++it)
        if (it->isString())
            docx.setValue(prefixo + QLatin1Char('.') + it.key(), it->toString());
        else if (it->isBool())
            docx.setValue(prefixo + QLatin1Char('.') + it.key(),
                          it->toBool() ? QStringLiteral("Sim") : QStringLiteral("Não"));
}

// Makes one record for each list element, in order. A member that is not text becomes empty text,
// an element that is not an object becomes an empty record, and a missing list gives no records.
QList<DocxTemplate::Record> Registros(const QJsonArray &lista)
{
    QList<DocxTemplate::Record> registros;
    for (const QJsonValue &v : lista) {
        DocxTemplate::Record r;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            r.insert(it.key(), it->toString());
        registros.append(r);
    }
    return registros;
}

// LibreOffice under a profile of its own, so a window the user has open cannot take the request;
// the PDF is made in a private folder and moved into place only when it exists.
bool ConverterPDF(const QString &docx, const QString &pdf, QString *erro)
{
    QString programa = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (programa.isEmpty())
        programa = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (programa.isEmpty()) {
        *erro = QStringLiteral("LibreOffice não está instalado: o PDF não foi criado");
        return false;
    }
    // Both folders are deleted on every return below. They are declared before the process, so it
    // is destroyed first and no longer uses them.
    QTemporaryDir perfil, saida;
    if (!perfil.isValid() || !saida.isValid()) {
        *erro = QStringLiteral("Não foi possível criar a pasta temporária da conversão");
        return false;
    }
    QProcess p;
    // One stream for both outputs, so the message for a missing PDF can quote whatever LibreOffice
    // said.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa,
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil.path()).toString(),
             QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
             QStringLiteral("pdf"), QStringLiteral("--outdir"), saida.path(), docx});
    if (!p.waitForStarted(30000)) {
        *erro = QStringLiteral("Não foi possível iniciar o LibreOffice: %1").arg(p.errorString());
        return false;
    }
    if (!p.waitForFinished(180000)) {
        p.kill();
        // Waits for the killed process to end before its folders are removed.
        p.waitForFinished(5000);
        *erro = QStringLiteral("O LibreOffice não terminou a conversão em 3 minutos");
        return false;
    }
    // LibreOffice names the PDF after its input. completeBaseName drops only the last suffix, so
    // "a.b.docx" is looked for as "a.b.pdf". Whether this file exists and has content decides
    // success, not the exit code.
    const QString feito = saida.path() + QLatin1Char('/') + QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf");
    if (!QFileInfo(feito).isFile() || QFileInfo(feito).size() == 0) {
        *erro
            = QStringLiteral("O LibreOffice não criou o PDF: %1").arg(QString::fromLocal8Bit(p.readAll()).simplified());
        return false;
    }
    QFile::remove(pdf + QStringLiteral(".tmp"));
    // The temporary folder may be on another disk, so the PDF is first copied beside its target
    // and then renamed. QFile's copy and rename do not overwrite, hence the removals. The steps
    // run from left to right and stop at the first failure: a failed copy leaves the older PDF in
    // place.
    if (!QFile::copy(feito, pdf + QStringLiteral(".tmp")) || (QFile::exists(pdf) && !QFile::remove(pdf))
        || !QFile::rename(pdf + QStringLiteral(".tmp"), pdf)) {
        QFile::remove(pdf + QStringLiteral(".tmp"));
        *erro = QStringLiteral("Não foi possível gravar o PDF %1").arg(pdf);
        return false;
    }
    return true;
}

} // namespace

// Each stage has its own exit code: 2 for the arguments, 3 for the token, 4 for the job's content
// and 5 for the folder, the template or the DOCX.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return Erro(QStringLiteral("Uso: tavolite-gerardocx <arquivo do trabalho> <token>"), 2);
    if (args.at(2) != QLatin1String(TokenGeradorDocx))
        return Erro(QStringLiteral("Token de acesso inválido"), 3);

    QFile arquivo(args.at(1));
    if (!arquivo.open(QIODevice::ReadOnly))
        return Erro(
            QStringLiteral("Não foi possível ler o arquivo do trabalho %1: %2").arg(args.at(1), arquivo.errorString()),
            4);
    QJsonParseError falha;
    const QJsonDocument job = QJsonDocument::fromJson(arquivo.readAll(), &falha);
    if (!job.isObject())
        return Erro(QStringLiteral("O arquivo do trabalho não é um JSON válido: %1").arg(falha.errorString()), 4);
    Info(QStringLiteral("Arquivo do trabalho lido"));

    // Absent members read as empty objects and empty text, so what is required has to be checked
    // below.
    const QJsonObject modelo = job[QStringLiteral("template")].toObject();
    const QJsonObject empresa = job[QStringLiteral("empresa")].toObject();
    const QJsonObject orcamento = job[QStringLiteral("orcamento")].toObject();
    const QString arquivoModelo = modelo[QStringLiteral("arquivo_docx")].toString();
    const QString nome = modelo[QStringLiteral("nome_arquivo")].toString();
    QString pasta = modelo[QStringLiteral("diretorio_orcamento")].toString();
    // The name is joined to the folder as it stands: "2302-15_RV_2" passes, while "a/b" is refused
    // because it would point into another folder.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))
        || nome == QLatin1String("..") || nome == QLatin1String("."))
        return Erro(QStringLiteral("Nome de arquivo inválido no trabalho: \"%1\"").arg(nome), 4);
    // The slash is needed because names are appended as plain text. An empty folder stays empty,
    // as a lone slash would mean the root.
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    if (!QDir().mkpath(pasta))
        return Erro(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta), 5);

    Info(QStringLiteral("Gerando documento docx"));
    DocxTemplate docx;
    if (!docx.open(arquivoModelo))
        return Erro(docx.errorString(), 5);
    Valores(docx, QStringLiteral("empresa"), empresa);
    Valores(docx, QStringLiteral("orcamento"), orcamento);
    docx.setRows(QStringLiteral("item"), Registros(orcamento[QStringLiteral("itens")].toArray()));
    docx.setRows(QStringLiteral("condicao"), Registros(orcamento[QStringLiteral("condicoes_comerciais")].toArray()));
    const QString logo = empresa[QStringLiteral("arquivo_logo")].toString();
    // False for an empty path, a missing file or a folder; the logo is optional and the document
    // goes on without it.
    if (QFileInfo(logo).isFile())
        docx.setLogo(logo);
    else
        Info(QStringLiteral("Sem logotipo: o documento sai sem a figura do logotipo"));

    const QString destino = pasta + nome + QStringLiteral(".docx");
    if (!docx.save(destino))
        return Erro(docx.errorString(), 5);
    for (const QString &campo : docx.unknownNames())
        Info(QStringLiteral("Campo desconhecido no template, deixado em branco: %1").arg(campo));
    Info(QStringLiteral("Documento DOCX gravado em %1").arg(destino));

    if (modelo[QStringLiteral("converter_pdf")].toBool()) {
        Info(QStringLiteral("Convertendo em PDF"));
        QString erro;
        // A failure goes through Linha rather than Erro: the DOCX is already written, so a missing
        // PDF is reported but the last line stays [SUCCESS] and the exit code 0.
        if (ConverterPDF(destino, pasta + nome + QStringLiteral(".pdf"), &erro))
            Info(QStringLiteral("PDF gravado em %1").arg(pasta + nome + QStringLiteral(".pdf")));
        else
            Linha("[ERROR]", erro);
    }
    Linha("[SUCCESS]", QStringLiteral("Documento gerado com sucesso"));
    return 0;
}
