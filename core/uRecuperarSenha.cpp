#include "core/uRecuperarSenha.h"

#include "core/uErros.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "platform/Database.h"

#include <QRandomGenerator>

QString GerarSenhaTemporaria()
{
    static const QString caracteres = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    QRandomGenerator *gerador = QRandomGenerator::system();
    QString senha;
    for (int i = 0; i < 10; ++i)
        senha += caracteres.at(int(gerador->bounded(quint32(caracteres.size()))));
    return senha;
}

QString MensagemReenvioSenha(const QString &senha)
{
    const QString linha = QStringLiteral("<hr noshade width=\"100%\" size=\"5px\">");
    const QString contato = QString::fromLatin1(EmailContatoCorvane);
    QString corpo = QStringLiteral("<html><body> <p>Prezado(a), </p> <p>Conforme sua solicitação, estamos reenviado "
                                   "sua senha de login do sistema Tavolite.</p> <br> SENHA LOGIN ")
        + linha + QStringLiteral("<p style=\"font-family:courier\"><big><big>%password%</big></big></p>") + linha
        + QStringLiteral("<br> Por favor, não responda esse email, pois é uma mensagem automática. Caso tenha "
                         "dúvidas, sugestões ou críticas, envie para o email ")
        + QStringLiteral("<a href=\"mailto:%1\">%1</a></body></html>").arg(contato);
    return corpo.replace(QLatin1String("%password%"), senha.toHtmlEscaped());
}

bool SubstituirHashSenha(int loginID, const QString &atual, const QString &novo)
{
    try {
        Database &db = Database::named(QStringLiteral("BD"));
        Transaction transacao(db);
        Statement st(db,
                     QStringLiteral("UPDATE tb_LoginAcesso SET senhaAcesso = :NOVO "
                                    "WHERE ID = :ID AND senhaAcesso IS :ATUAL"));
        st.bind(QStringLiteral("NOVO"), novo).bind(QStringLiteral("ID"), loginID).bind(QStringLiteral("ATUAL"), atual);
        st.exec();
        if (db.changes() != 1) {
            RegistrarFalha(lcCore(), QStringLiteral("Troca da senha do login %1").arg(loginID),
                           QStringLiteral("o login não existe mais ou sua senha foi alterada em outra estação"));
            return false;
        }
        transacao.commit();
        return true;
    } catch (const DatabaseError &e) {
        RegistrarFalha(lcCore(), QStringLiteral("Troca da senha do login %1").arg(loginID), e.description());
        return false;
    }
}

QString EmailPessoa(int pessoaID)
{
    return TKVSQL::GetCampoUnico(QStringLiteral("tb_Pessoa"), QStringLiteral("email"), QStringLiteral("ID"),
                                 QString::number(pessoaID))
        .trimmed();
}
