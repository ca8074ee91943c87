#include "core/dtmPrincipal.h"

#include "core/uDialogos.h"

bool TSeletorPasta::Execute(QWidget *pai, QString &pasta) const
{
    return Dialogos().SelecionarPasta(pai, Title, pasta, pasta);
}

TdtmPrincipal::TdtmPrincipal(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dtmPrincipal"));
}

TdtmPrincipal::~TdtmPrincipal() = default;

TdtmPrincipal &dtmPrincipal()
{
    // Never freed before the process ends, like the connection that uses it.
    static TdtmPrincipal *dtm = new TdtmPrincipal;
    return *dtm;
}
