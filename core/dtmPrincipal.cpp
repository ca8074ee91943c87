#include "core/dtmPrincipal.h"

#include "core/uKVMsgBox.h"

TdtmPrincipal::TdtmPrincipal(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("dtmPrincipal"));
    FrxGeral.setObjectName(QStringLiteral("FrxGeral"));
    for (ReportDataset *d : {&VTOrcamento, &VTOrcamentoItens, &VTOrcamentoCondComercial, &VTAgenda, &VTCotacao,
                             &VTEtiqueta, &VTExtratoFinanceiro, &VTEtiquetasTransp})
        FrxGeral.addDataset(d);
}

bool TdtmPrincipal::CarregarTemplate(const QString &arquivo)
{
    FrxGeral.setPassword(QString::fromLatin1(SenhaTemplate));
    if (FrxGeral.loadFromFile(arquivo))
        return true;
    TKVMsgBox::Msg(QStringLiteral("Relatório"), FrxGeral.errorString(), msgErro);
    return false;
}

TdtmPrincipal::~TdtmPrincipal() = default;

TdtmPrincipal &dtmPrincipal()
{
    // Never freed before the process ends, like the connection that uses it.
    static TdtmPrincipal *dtm = new TdtmPrincipal;
    return *dtm;
}
