#include "core/dtmPrincipal.h"

#include "core/uDialogos.h"
#include "core/uImagensPadrao.h"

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
}

TdtmPrincipal::~TdtmPrincipal() = default;

TdtmPrincipal &dtmPrincipal()
{
    // Never freed before the process ends, like the connection that uses it.
    static TdtmPrincipal *dtm = new TdtmPrincipal;
    return *dtm;
}
