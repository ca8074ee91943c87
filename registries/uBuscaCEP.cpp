/*
 * Asks the postal-code service over HTTP and turns its XML replies into fields or rows. Both
 * searches build a path, pass it to Consultar for the reply's bytes and hand those to a static
 * reader, which needs neither network nor object. The readers check size and depth first, then
 * parse into locals and copy these out only once the whole document has proved well formed.
 * Failures of a search end in Falhar, which keeps and logs the cause.
 */
#include "registries/uBuscaCEP.h"

#include "core/uFuncoes.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"
#include "platform/XmlBounds.h"

#include <QLoggingCategory>
#include <QUrl>
#include <QXmlStreamReader>

Q_LOGGING_CATEGORY(lcBuscaCEP, "tavolite.cadastros.cep")

namespace {

const char *const EnderecoCEPFixo = "https://viacep.com.br";

// A reply of the service is a few kilobytes and three levels deep; one far beyond is no reply.
const XmlBounds LimitesResposta {1024 * 1024, 16};

// Runs on the raw bytes before a reader is built, so an oversized or too deeply nested reply never
// reaches the parser.
bool DentroDosLimites(const QByteArray &xml, QString &erro)
{
    QString motivo;
    if (LimitesResposta.check(xml, &motivo))
        return true;
    erro = QStringLiteral("Resposta do serviço de CEP recusada: %1").arg(motivo);
    return false;
}

// The text of a leaf element; the reader stands on its start.
QString Texto(QXmlStreamReader &r)
{
    return r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
}

// Reads to the end so that a reply cut short or followed by garbage is caught.
bool Concluir(QXmlStreamReader &r, QString &erro)
{
    // readNextStartElement answers false both at a closing tag and on an error, so the callers'
    // loops end alike in either case; the error state examined here tells a truncated reply from a
    // complete one.
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    if (r.hasError()) {
        erro = QStringLiteral("Resposta XML inválida: %1 (linha %2)").arg(r.errorString()).arg(r.lineNumber());
        return false;
    }
    return true;
}

bool AbrirRaiz(QXmlStreamReader &r, QString &erro)
{
    if (r.readNextStartElement())
        return true;
    erro = r.hasError() ? QStringLiteral("Resposta XML inválida: %1").arg(r.errorString())
                        : QStringLiteral("Resposta sem documento XML");
    return false;
}

// One path segment: a "/" or "?" typed by the user stays inside its segment.
QString Segmento(const QString &texto)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

} // namespace

TBuscaCEP::TBuscaCEP()
    : TempoLimite(TKVRestAPI::TempoLimitePadrao())
{
}

QString TBuscaCEP::EnderecoServicoCEP()
{
    return EnderecoAmbiente("TAVOLITE_CEP_URL", QString::fromLatin1(EnderecoCEPFixo));
}

bool TBuscaCEP::Falhar(const QString &erro)
{
    Erro = erro;
    qCWarning(lcBuscaCEP).noquote() << erro;
    return false;
}

bool TBuscaCEP::Consultar(const QString &caminho, QByteArray &corpo)
{
    const QString url = EnderecoServicoCEP() + caminho;
    try {
        TKVRestAPI api;
        api.TempoLimite = TempoLimite;
        // The download is held to the same 1,048,576 bytes (1024 * 1024) that the readers check
        // afterwards.
        api.TamanhoMaximo = LimitesResposta.maxBytes;
        api.SetHeaderContentType(QStringLiteral("application/xml"));
        const TKVRestAPIResponse resposta = api.Get(url);
        if (resposta.StatusCode != 200)
            return Falhar(QStringLiteral("Serviço de CEP respondeu %1 a %2").arg(resposta.StatusCode).arg(url));
        corpo = resposta.DataString.toUtf8();
        return true;
    } catch (const std::exception &e) {
        return Falhar(QStringLiteral("Serviço de CEP sem resposta (%1): %2").arg(url, QString::fromUtf8(e.what())));
    }
}

bool TBuscaCEP::LerRespostaCEP(const QByteArray &xml, TRespostaCEP &resposta, QString &erro)
{
    TRespostaCEP lida;
    if (!DentroDosLimites(xml, erro))
        return false;
    QXmlStreamReader r(xml);
    if (!AbrirRaiz(r, erro))
        return false;
    // Each branch must consume its element up to the closing tag, by Texto or skipCurrentElement;
    // otherwise the next readNextStartElement would descend into it or stop at its end, and the
    // loop would finish early.
    while (r.readNextStartElement()) {
        // A view into the reader's buffer, good only until the reader advances; the chain
        // therefore compares before it reads.
        const auto nome = r.name();
        if (nome == QLatin1String("erro")) {
            lida.encontrado = false;
            r.skipCurrentElement();
            if (!Concluir(r, erro))
                return false;
            resposta = TRespostaCEP();
            return true;
        }
        if (nome == QLatin1String("cep"))
            lida.cep = Texto(r);
        else if (nome == QLatin1String("logradouro"))
            lida.logradouro = Texto(r);
        else if (nome == QLatin1String("complemento"))
            lida.complemento = Texto(r);
        else if (nome == QLatin1String("bairro"))
            lida.bairro = Texto(r);
        else if (nome == QLatin1String("localidade"))
            lida.localidade = Texto(r);
        else if (nome == QLatin1String("uf"))
            lida.uf = Texto(r);
        else
            r.skipCurrentElement();
    }
    if (!Concluir(r, erro))
        return false;
    lida.encontrado = true;
    resposta = lida;
    return true;
}

bool TBuscaCEP::LerRespostaLogradouros(const QByteArray &xml, TKVListItem &lista, QString &erro)
{
    TKVListItem lidos;
    // Counts across all enderecos blocks, so rows run from 1 without gaps; two addresses give rows
    // 1 and 2. An address lacking a field still gets its row, with that text empty.
    int n = 0;
    if (!DentroDosLimites(xml, erro))
        return false;
    QXmlStreamReader r(xml);
    if (!AbrirRaiz(r, erro))
        return false;
    while (r.readNextStartElement()) {
        if (r.name() != QLatin1String("enderecos")) {
            r.skipCurrentElement();
            continue;
        }
        while (r.readNextStartElement()) {
            if (r.name() != QLatin1String("endereco")) {
                r.skipCurrentElement();
                continue;
            }
            QString cep, logradouro, bairro;
            while (r.readNextStartElement()) {
                const auto nome = r.name();
                if (nome == QLatin1String("cep"))
                    cep = Texto(r);
                else if (nome == QLatin1String("logradouro"))
                    logradouro = Texto(r);
                else if (nome == QLatin1String("bairro"))
                    bairro = Texto(r);
                else
                    r.skipCurrentElement();
            }
            ++n;
            lidos.AddItemList(n, QStringLiteral("ENDERECO"), logradouro);
            lidos.AddItemList(n, QStringLiteral("BAIRRO"), bairro);
            lidos.AddItemList(n, QStringLiteral("CEP"), cep);
        }
    }
    if (!Concluir(r, erro))
        return false;
    lista = lidos;
    return true;
}

bool TBuscaCEP::BuscaCEP(const QString &CEP)
{
    this->CEP = CEP;
    Erro.clear();
    // A CEP typed as 01001-000 becomes 01001000, eight digits, and is sent; 0100-000 gives seven
    // and stops before any request.
    const QString digitos = SomenteNumeros(CEP);
    if (digitos.size() != 8)
        return Falhar(QStringLiteral("CEP sem oito dígitos: %1").arg(CEP));

    QByteArray corpo;
    if (!Consultar(QStringLiteral("/ws/%1/xml/").arg(digitos), corpo))
        return false;
    TRespostaCEP resposta;
    QString erro;
    if (!LerRespostaCEP(corpo, resposta, erro))
        return Falhar(erro);
    if (!resposta.encontrado)
        return Falhar(QStringLiteral("CEP %1 não existe no serviço").arg(digitos));

    this->CEP = resposta.cep;
    EnderecoCompleto = resposta.logradouro;
    if (!EnderecoCompleto.isEmpty()) {
        // Splits at the first space: "Praça da Sé" gives the type "Praça" and the name "da Sé". A
        // single word is all type and leaves the name empty.
        const int espaco = EnderecoCompleto.indexOf(QLatin1Char(' '));
        TipoLogradouro = espaco < 0 ? EnderecoCompleto : EnderecoCompleto.left(espaco);
        Logradouro = espaco < 0 ? QString() : EnderecoCompleto.mid(espaco + 1);
    }
    Complemento = resposta.complemento;
    Bairro = resposta.bairro;
    Cidade = resposta.localidade;
    Estado = resposta.uf;
    return true;
}

bool TBuscaCEP::BuscaCEPLogradouro(const QString &Estado, const QString &Cidade, const QString &Termo)
{
    Erro.clear();
    // Emptied up front, because the reader leaves its output untouched on failure; rows of an
    // earlier search would otherwise survive.
    FListaLogradouros.Clear();
    QString cidade = RemoverAcentos(Cidade);
    // "Santa Bárbara d'Oeste" is searched as "Santa Barbara d".
    const int apostrofo = cidade.indexOf(QLatin1Char('\''));
    if (apostrofo >= 0)
        cidade.truncate(apostrofo);

    QByteArray corpo;
    // One arg call with three texts fills the placeholders in a single pass. Chained calls would
    // misread an escaped slash: the "%2F" left by the first text contains "%2".
    if (!Consultar(QStringLiteral("/ws/%1/%2/%3/xml/")
                       .arg(Segmento(RemoverAcentos(Estado)), Segmento(cidade), Segmento(RemoverAcentos(Termo))),
                   corpo))
        return false;
    QString erro;
    if (!LerRespostaLogradouros(corpo, FListaLogradouros, erro))
        return Falhar(erro);
    return true;
}

TTipoCEP TBuscaCEP::TipoCEP() const
{
    // A missing street alone counts one and gives cepUnico; street, neighbourhood and city missing
    // count three and give cepInexiste.
    int vazios = 0;
    for (const QString *campo : {&EnderecoCompleto, &Bairro, &Cidade, &Estado})
        vazios += campo->isEmpty() ? 1 : 0;
    // The service only ever leaves out none, the street and neighbourhood pair, or all four;
    // one or three missing are read as the nearer of those.
    if (vazios == 0)
        return cepCompleto;
    return vazios <= 2 ? cepUnico : cepInexiste;
}
