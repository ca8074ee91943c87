#pragma once

#include "platform/ImageList.h"

// The image lists of the data module with their names by index.
ImageList ImgLista16Padrao();
ImageList ImgLista24Padrao();
ImageList ImgLista32Padrao();
ImageList ImgLista48Padrao();
ImageList ImgLista64Padrao();
ImageList ImgListaFormatosArquivosPadrao();
ImageList ImgListaProdutosPadrao();
