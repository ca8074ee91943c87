#include "core/uEmailServico.h"

#include "core/uErros.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

bool RespostaEmailConfirmada(int statusCode, const QString &corpo)
{
    if (statusCode != 201)
        return false;
    QJsonParseError erro {};
    const QJsonDocument doc = QJsonDocument::fromJson(corpo.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject raiz = doc.object();
    if (raiz.contains(QLatin1String("error")))
        return false;
    const QJsonValue envio = raiz.value(QLatin1String("send_email"));
    if (!envio.isObject())
        return false;
    const QJsonValue sucesso = envio.toObject().value(QLatin1String("success"));
    return sucesso.isBool() && sucesso.toBool();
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
        RegistrarFalha(lcCore(), QStringLiteral("Envio de e-mail"),
                       QStringLiteral("o servidor não confirmou o envio (código %1): %2")
                           .arg(resposta.StatusCode)
                           .arg(resposta.DataString.left(300)));
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), QStringLiteral("Envio de e-mail"), CausaErro(e));
    }
    return false;
}
