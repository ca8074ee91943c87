#include "core/uTransacaoSQL.h"

#include "platform/Database.h"

#include <QDebug>

bool ExecutarEmTransacao(const std::function<void()> &Passos, QString *Erro)
{
    try {
        Transaction tr(Database::named(QStringLiteral("BD")));
        Passos();
        tr.commit();
    } catch (const std::exception &e) {
        const QString msg = QString::fromUtf8(e.what());
        qWarning().noquote() << "Transação desfeita:" << msg;
        if (Erro)
            *Erro = msg;
        return false;
    }
    if (Erro)
        Erro->clear();
    return true;
}
