#include "core/dtmPrincipal.h"

#include "core/uDialogos.h"
#include "core/uImagensPadrao.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uPMOpcaoComb.h"

bool TSeletorPasta::Execute(QWidget *pai, QString &pasta) const
{
    return Dialogos().SelecionarPasta(pai, Title, pasta, pasta);
}

TdtmPrincipal::TdtmPrincipal(QObject *parent)
    : QObject(parent)
    , ImgLista16(ImgLista16Padrao())
    , ImgLista24(ImgLista24Padrao())
    , ImgLista32(ImgLista32Padrao())
    , ImgLista48(ImgLista48Padrao())
    , ImgLista64(ImgLista64Padrao())
    , ImgListaFormatosArquivos(ImgListaFormatosArquivosPadrao())
    , ImgListaProdutos(ImgListaProdutosPadrao())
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
    MsgFalha(lcCore(), QStringLiteral("Relatório"), FrxGeral.errorString(), QString());
    return false;
}

TdtmPrincipal::~TdtmPrincipal() = default;

TPMOpcaoComb &TdtmPrincipal::PMOpcaoComb()
{
    // Lives as long as the data module, which the process never frees.
    if (!m_pmOpcaoComb)
        m_pmOpcaoComb = new TPMOpcaoComb;
    return *m_pmOpcaoComb;
}

TdtmPrincipal &dtmPrincipal()
{
    // Never freed before the process ends, like the connection that uses it.
    static TdtmPrincipal *dtm = new TdtmPrincipal;
    return *dtm;
}
