#pragma once

#include <QString>
#include <QStringList>

// Has the maker's web service send an HTML e-mail. True only when the service confirms the
// sending; false on any failure (no network, time-out, other status, unreadable reply).
bool EnviarEmailServico(const QString &email, const QString &assunto, const QString &mensagem);

// The service's confirmation rule, apart from the call: status 201, no "error" member and
// "send_email"."success" true.
bool RespostaEmailConfirmada(int statusCode, const QString &corpo);

// The service's reply as it may be logged: whatever was sent (each value as written, percent-
// encoded, JSON- or HTML-escaped, and every word of four letters or digits taken from one) is
// masked wherever it shows, then the text is cut to 300 characters. A reply that echoed the
// form never brings the temporary password into the log.
QString RespostaEmailParaLog(const QString &resposta, const QStringList &enviados);
