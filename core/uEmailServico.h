#pragma once

#include <QString>

// Has the maker's web service send an HTML e-mail. True only when the service confirms the
// sending; false on any failure (no network, time-out, other status, unreadable reply).
bool EnviarEmailServico(const QString &email, const QString &assunto, const QString &mensagem);

// The service's confirmation rule, apart from the call: status 201, no "error" member and
// "send_email"."success" true.
bool RespostaEmailConfirmada(int statusCode, const QString &corpo);
