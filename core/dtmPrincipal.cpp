/*
 * Builds and owns the components shared by the whole program: the database, the one report with
 * its datasets, the PDF export, the image lists and the XML store. They sit in a private struct on
 * the heap, and the public references of the data module point into it. Callers reach them through
 * dtmPrincipal(), which makes the single instance on its first call; templates go into the shared
 * report through CarregarTemplate, so a newly loaded one affects every user of FrxGeral.
 */
#include "core/dtmPrincipal.h"

#include "core/uDialogos.h"
#include "core/uImagensPadrao.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uPMOpcaoComb.h"
#include "platform/Database.h"
#include "platform/ImageList.h"
#include "platform/PdfExport.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "platform/XmlStore.h"

bool TSeletorPasta::Execute(QWidget *pai, QString &pasta) const
{
    return Dialogos().SelecionarPasta(pai, Title, pasta, pasta);
}

// Complete only in this file, which is why the header gets by with forward declarations. A new
// component needs a member here, a reference in the class and a binding in the constructor. The
// text given to a dataset is the name the templates know it by, so changing it breaks their
// fields.
struct TdtmPrincipal::Componentes
{
    Database AbsBaseDados;
    Report FrxGeral;
    PdfExport FrxExportarPDF;
    ReportDataset VTOrcamento {QStringLiteral("FrxDBOrcamento")};
    ReportDataset VTOrcamentoItens {QStringLiteral("FrxDBOrcamentoItens")};
    ReportDataset VTOrcamentoCondComercial {QStringLiteral("FrxDBOrcamentoCondComercial")};
    ReportDataset VTAgenda {QStringLiteral("FrxDBAgenda")};
    ReportDataset VTCotacao {QStringLiteral("FrxDBCotacao")};
    ReportDataset VTEtiqueta {QStringLiteral("FrxDBEtiqueta")};
    ReportDataset VTExtratoFinanceiro {QStringLiteral("FrxDBExtratoFinanceiro")};
    ReportDataset VTEtiquetasTransp {QStringLiteral("FrxDBEtiquetasTransp")};
    ImageList ImgLista16 {ImgLista16Padrao()};
    ImageList ImgLista24 {ImgLista24Padrao()};
    ImageList ImgLista32 {ImgLista32Padrao()};
    ImageList ImgLista48 {ImgLista48Padrao()};
    ImageList ImgLista64 {ImgLista64Padrao()};
    ImageList ImgListaFormatosArquivos {ImgListaFormatosArquivosPadrao()};
    ImageList ImgListaProdutos {ImgListaProdutosPadrao()};
    ImageList AlphaImgListaPopMenu {16, {}};
    XmlStore XMLStorage;
};

// The references bind to objects inside m_componentes, so that member must stay declared before
// them: members are initialised in declaration order, not in the order of this list.
TdtmPrincipal::TdtmPrincipal(QObject *parent)
    : QObject(parent)
    , m_componentes(std::make_unique<Componentes>())
    , AbsBaseDados(m_componentes->AbsBaseDados)
    , FrxGeral(m_componentes->FrxGeral)
    , FrxExportarPDF(m_componentes->FrxExportarPDF)
    , VTOrcamento(m_componentes->VTOrcamento)
    , VTOrcamentoItens(m_componentes->VTOrcamentoItens)
    , VTOrcamentoCondComercial(m_componentes->VTOrcamentoCondComercial)
    , VTAgenda(m_componentes->VTAgenda)
    , VTCotacao(m_componentes->VTCotacao)
    , VTEtiqueta(m_componentes->VTEtiqueta)
    , VTExtratoFinanceiro(m_componentes->VTExtratoFinanceiro)
    , VTEtiquetasTransp(m_componentes->VTEtiquetasTransp)
    , ImgLista16(m_componentes->ImgLista16)
    , ImgLista24(m_componentes->ImgLista24)
    , ImgLista32(m_componentes->ImgLista32)
    , ImgLista48(m_componentes->ImgLista48)
    , ImgLista64(m_componentes->ImgLista64)
    , ImgListaFormatosArquivos(m_componentes->ImgListaFormatosArquivos)
    , ImgListaProdutos(m_componentes->ImgListaProdutos)
    , AlphaImgListaPopMenu(m_componentes->AlphaImgListaPopMenu)
    , XMLStorage(m_componentes->XMLStorage)
{
    setObjectName(QStringLiteral("dtmPrincipal"));
    FrxGeral.setObjectName(QStringLiteral("FrxGeral"));
    // A dataset left out of this list is not registered with the report, even though it exists in
    // the struct.
    for (ReportDataset *d : {&VTOrcamento, &VTOrcamentoItens, &VTOrcamentoCondComercial, &VTAgenda, &VTCotacao,
                             &VTEtiqueta, &VTExtratoFinanceiro, &VTEtiquetasTransp})
        FrxGeral.addDataset(d);
}

bool TdtmPrincipal::CarregarTemplate(const QString &arquivo)
{
    // Set before each load, because the file is read with the password the report holds at that
    // moment.
    FrxGeral.setPassword(QString::fromLatin1(SenhaTemplate));
    if (FrxGeral.loadFromFile(arquivo))
        return true;
    MsgFalha(lcCore(), QStringLiteral("Relatório"), FrxGeral.errorString(), QString());
    return false;
}

// Defined here and not in the header because unique_ptr needs the complete Componentes to delete
// it.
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
