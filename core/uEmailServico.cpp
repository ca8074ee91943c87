/*
 * Sends an e-mail by posting its fields to a web service and answers true only when the reply
 * proves it was sent. EnviarEmailServico passes the status and body to RespostaEmailConfirmada; a
 * refused reply goes through RespostaEmailParaLog, which masks what was sent, before
 * RegistrarFalha logs it and keeps it as the thread's last failure. An exception derived from
 * std::exception ends the same way, with its own cause.
 */
#include "core/uEmailServico.h"

#include "core/uErros.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <algorithm>

bool RespostaEmailConfirmada(int statusCode, const QString &corpo)
{
    if (statusCode != 201)
        return false;
    QJsonParseError erro {};
    const QJsonDocument doc = QJsonDocument::fromJson(corpo.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject raiz = doc.object();
    // The member's presence alone refuses the reply, even when its value is null.
    if (raiz.contains(QLatin1String("error")))
        return false;
    const QJsonValue envio = raiz.value(QLatin1String("send_email"));
    if (!envio.isObject())
        return false;
    const QJsonValue sucesso = envio.toObject().value(QLatin1String("success"));
    // A string "true" or a number 1 does not count as a confirmation.
    return sucesso.isBool() && sucesso.toBool();
}

namespace {

const QString Mascara = QStringLiteral("***");

bool CaractereDePalavra(QChar c)
{
    return c.isLetterOrNumber();
}

// A cut may leave the start of a word whose whole would have been masked: it goes too.
void CortarPalavraFinal(QString &texto)
{
    while (!texto.isEmpty() && CaractereDePalavra(texto.back()))
        texto.chop(1);
}

QString EscapadoJson(const QString &valor)
{
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray {valor}).toJson(QJsonDocument::Compact));
    // For a"b the array is ["a\"b"], 8 characters, and mid(2, 4) leaves a\"b.
    return json.mid(2, json.size() - 4); // without ["  and  "]
}

} // namespace

QString RespostaEmailParaLog(const QString &resposta, const QStringList &enviados)
{
    constexpr qsizetype Lido = 64 * 1024;
    constexpr qsizetype Registrado = 300;
    QString texto = resposta;
    if (texto.size() > Lido) {
        texto.truncate(Lido);
        CortarPalavraFinal(texto);
    }
    QStringList formas;
    for (const QString &valor : enviados) {
        if (valor.isEmpty())
            continue;
        formas << valor << QString::fromLatin1(QUrl::toPercentEncoding(valor)) << EscapadoJson(valor)
               << valor.toHtmlEscaped();
        qsizetype i = 0;
        while (i < valor.size()) {
            qsizetype fim = i;
            while (fim < valor.size() && CaractereDePalavra(valor.at(fim)))
                ++fim;
            // Shorter runs stay out, since masking them would blot out ordinary text: "Olá, Maria"
            // adds only "Maria".
            if (fim - i >= 4)
                formas << valor.mid(i, fim - i);
            i = fim + 1;
        }
    }
    // Longest first, so that a whole value goes before the words inside it.
    std::sort(formas.begin(), formas.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // A plain word yields the same text in all four forms; the first of each is kept, so the
    // length order holds.
    formas.removeDuplicates();
    for (const QString &forma : std::as_const(formas))
        if (!forma.isEmpty())
            texto.replace(forma, Mascara);
    // Cut only after masking, so that a value lying across the 300th character was already
    // replaced whole.
    if (texto.size() > Registrado) {
        texto.truncate(Registrado);
        CortarPalavraFinal(texto);
    }
    return texto;
}

bool EnviarEmailServico(const QString &email, const QString &assunto, const QString &mensagem)
{
    try {
        TKVRestAPI api;
        api.AuthorizationBasic = AutenticacaoServico();
        api.AddField(QStringLiteral("subject"), assunto);
        api.AddField(QStringLiteral("email"), email);
        api.AddField(QStringLiteral("message"), mensagem);
        const TKVRestAPIResponse resposta = api.Post(EnderecoServico() + "/v1/services/send-email");
        if (RespostaEmailConfirmada(resposta.StatusCode, resposta.DataString))
            return true;
        // The reply is inserted last, so a "%1" inside it is not taken for a placeholder.
        RegistrarFalha(lcCore(), QStringLiteral("Envio de e-mail"),
                       QStringLiteral("o servidor não confirmou o envio (código %1): %2")
                           .arg(resposta.StatusCode)
                           .arg(RespostaEmailParaLog(resposta.DataString, {assunto, email, mensagem})));
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), QStringLiteral("Envio de e-mail"), CausaErro(e));
    }
    return false;
}
