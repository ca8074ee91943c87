/*
 * Writes the job of a budget document as JSON and saves it to a temporary file. BuildJSON drives
 * EscritorJSON through the template, company and budget sections in a fixed order; the writer
 * handles commas, indentation and escaping, as long as each abrir is matched by a fechar.
 * ExportarJSON saves that text under the object's GUID and returns the path, or an empty string
 * with the reason in m_erro.
 */
#include "budgets/uConfigJSON.h"

#include "core/uFuncoes.h"

#include <QDir>
#include <QFile>
#include <QJsonValue>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>

namespace {

// A JSON object written member by member in the order given, indented one member per line.
class EscritorJSON
{
public:
    // A null name writes no key, as needed for the root and for array elements. The member is
    // written before the new level is pushed, because its comma and indentation belong to the
    // enclosing level.
    void abrir(const QString &nome, QChar delimitador = QLatin1Char('{'))
    {
        membro(nome);
        m_texto += delimitador;
        m_primeiro.append(true);
    }
    void fechar(QChar delimitador = QLatin1Char('}'))
    {
        // The level is popped before the line break, so the closing sign lines up with the line
        // that opened it. An object without members closes on the same line. The caller passes ']'
        // for what it opened with '['.
        const bool vazio = m_primeiro.takeLast();
        if (!vazio)
            quebra();
        m_texto += delimitador;
    }
    void texto(const QString &nome, const QString &valor)
    {
        membro(nome);
        m_texto += aspas(valor);
    }
    void logico(const QString &nome, bool valor)
    {
        membro(nome);
        m_texto += valor ? QStringLiteral("true") : QStringLiteral("false");
    }
    QString resultado() const { return m_texto; }

private:
    // Two spaces for each level still open.
    void quebra() { m_texto += QLatin1Char('\n') + QString(m_primeiro.size() * 2, QLatin1Char(' ')); }
    void membro(const QString &nome)
    {
        // The root has no enclosing level, so it gets no comma, line break or key.
        if (m_primeiro.isEmpty())
            return;
        if (!m_primeiro.last())
            m_texto += QLatin1Char(',');
        m_primeiro.last() = false;
        quebra();
        if (!nome.isNull())
            m_texto += aspas(nome) + QStringLiteral(": ");
    }
    static QString aspas(const QString &s)
    {
        QString r = QStringLiteral("\"");
        for (const QChar c : s) {
            switch (c.unicode()) {
            case '"':
                r += QStringLiteral("\\\"");
                break;
            case '\\':
                r += QStringLiteral("\\\\");
                break;
            case '\b':
                r += QStringLiteral("\\b");
                break;
            case '\f':
                r += QStringLiteral("\\f");
                break;
            case '\n':
                r += QStringLiteral("\\n");
                break;
            case '\r':
                r += QStringLiteral("\\r");
                break;
            case '\t':
                r += QStringLiteral("\\t");
                break;
            default:
                if (c.unicode() < 0x20)
                    r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    r += c;
            }
        }
        return r + QLatin1Char('"');
    }

    QString m_texto;
    QList<bool> m_primeiro; // per open object: no member written yet
};

} // namespace

QString TJSONOrcamento::FormatarMoeda(bool ComSimbolo, double Valor)
{
    QString texto = LocaleBR().toString(Valor, 'f', 2);
    // A tiny negative such as -0.001 rounds to "-0,00"; the sign is dropped so that no negative
    // zero is printed.
    if (texto == QStringLiteral("-0,00"))
        texto = QStringLiteral("0,00");
    return ComSimbolo ? QStringLiteral("R$ ") + texto : texto;
}

// Id128 gives 32 hex digits without braces or hyphens, fit for a file name. The GUID is made once
// per object, so exporting the same object again replaces its own file.
TConfigJSON::TConfigJSON()
    : GUID(QUuid::createUuid().toString(QUuid::Id128).toUpper())
{
}

QString TConfigJSON::BuildJSON() const
{
    EscritorJSON j;
    j.abrir(QString());
    j.abrir(QStringLiteral("template"));
    j.texto(QStringLiteral("arquivo_docx"), Template.ArquivoDOCX);
    j.texto(QStringLiteral("diretorio_orcamento"), Template.DiretorioOrcamento);
    j.texto(QStringLiteral("nome_arquivo"), Template.NomeArquivo);
    j.logico(QStringLiteral("converter_pdf"), Template.ConverterPDF);
    j.fechar();
    j.abrir(QStringLiteral("empresa"));
    j.texto(QStringLiteral("nome"), Empresa.Nome);
    j.texto(QStringLiteral("cabecalho"), Empresa.Cabecalho);
    j.texto(QStringLiteral("arquivo_logo"), Empresa.Logo);
    j.fechar();

    const TJSONOrcamento &o = Orcamento;
    j.abrir(QStringLiteral("orcamento"));
    j.texto(QStringLiteral("numero"), o.Numero);
    // An invalid date becomes an empty text, so the member is always there.
    j.texto(QStringLiteral("data"), o.Data.isValid() ? LocaleBR().toString(o.Data, QLocale::ShortFormat) : QString());
    j.texto(QStringLiteral("cliente"), o.Cliente);
    j.texto(QStringLiteral("email"), o.Email);
    j.texto(QStringLiteral("responsavel"), o.Responsavel);
    j.texto(QStringLiteral("cnpj_cpf"), o.CNPJCPF);
    j.texto(QStringLiteral("telefone_comercial"), o.TelefoneComercial);
    j.texto(QStringLiteral("projeto"), o.Projeto);
    j.texto(QStringLiteral("complementos"), o.Complementos);
    j.texto(QStringLiteral("observacao"), o.Observacao);
    j.texto(QStringLiteral("desconto_porc"), o.DescontoPorcentagem);
    j.texto(QStringLiteral("valor_desconto"), TJSONOrcamento::FormatarMoeda(true, o.ValorDesconto));
    j.texto(QStringLiteral("valor_total"), TJSONOrcamento::FormatarMoeda(true, o.ValorTotal));
    // An array exists only with its first element.
    if (!o.ItensOrcamento.isEmpty()) {
        j.abrir(QStringLiteral("itens"), QLatin1Char('['));
        for (qsizetype i = 0; i < o.ItensOrcamento.size(); ++i) {
            const TJSONOrcamentoItem &it = o.ItensOrcamento[i];
            j.abrir(QString());
            // Items are numbered from 1 by their place in the list, and the number is written as
            // text like the other values.
            j.texto(QStringLiteral("item"), QString::number(i + 1));
            j.texto(QStringLiteral("qtde"), QString::number(it.Qtde));
            j.texto(QStringLiteral("descricao"), it.Descricao);
            j.texto(QStringLiteral("v_unitario"), TJSONOrcamento::FormatarMoeda(true, it.ValorUnitario));
            j.texto(QStringLiteral("total"), TJSONOrcamento::FormatarMoeda(true, it.ValorTotal));
            j.fechar();
        }
        j.fechar(QLatin1Char(']'));
    }
    if (!o.ItensCondicaoComercial.isEmpty()) {
        j.abrir(QStringLiteral("condicoes_comerciais"), QLatin1Char('['));
        for (const JSONCondicaoComercialItem &c : o.ItensCondicaoComercial) {
            j.abrir(QString());
            j.texto(QStringLiteral("item"), c.Item);
            j.texto(QStringLiteral("valor"), c.Valor);
            j.fechar();
        }
        j.fechar(QLatin1Char(']'));
    }
    // Closes the budget section, then the root object.
    j.fechar();
    j.fechar();
    return j.resultado();
}

QString TConfigJSON::DiretorioTemporario()
{
    // The job names the user's folders and company: a folder of this process only (mode 0700,
    // made under a unique name, so nobody can plant it beforehand), removed when the program ends.
    static const QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/tavolite-docx-XXXXXX"));
    // The folder is made on the first call and shared by later ones. If it could not be made, the
    // path is the system's temporary folder itself. Both forms end in a slash, as ExportarJSON
    // appends the file name directly.
    return pasta.isValid() ? pasta.path() + QLatin1Char('/') : QDir::tempPath() + QLatin1Char('/');
}

QString TConfigJSON::ExportarJSON()
{
    m_erro.clear();
    const QString caminho = DiretorioTemporario() + GUID + QStringLiteral(".json");
    QString texto = BuildJSON();
    // Line breaks inside values were already escaped by the writer, so this changes only the
    // breaks between members.
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    texto += QStringLiteral("\r\n");
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader never finds
    // a half-written job under the final name.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        m_erro = arquivo.errorString();
        return QString();
    }
    // Access is limited to the owner before any content is written.
    arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    arquivo.write(texto.toUtf8());
    // The result of write needs no check of its own: commit fails if an earlier write did, and
    // nothing is then left under the final name by this export.
    if (!arquivo.commit()) {
        m_erro = arquivo.errorString();
        return QString();
    }
    return caminho;
}
