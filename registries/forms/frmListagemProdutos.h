#pragma once

#include "core/forms/frmListagemGenerico.h"
#include "platform/ImageList.h"
#include "registries/uImagemProduto.h"
#include "registries/uProduto.h"

#include <QVariant>

class QAction;
class QMenu;

// The products, newest first, 50 a page with their pictures; searched by code, name or tags
// ("name = manufacturer" too), manufacturer or supplier. The checked rows of a page take a
// new manufacturer, supplier, category, picture or price at once.
class TFormListagemProdutos : public TFormListagemGenerico
{
    Q_OBJECT
public:
    explicit TFormListagemProdutos(QWidget *parent = nullptr);

    QPushButton *BtnImportar = nullptr;
    QMenu *PMAcao = nullptr;
    QAction *a1 = nullptr; // "Alterar Fabricante"
    QAction *A2 = nullptr; // "Alterar Fornecedor"
    QAction *A4 = nullptr; // "Alterar Categoria"
    QAction *a3 = nullptr; // "Alterar Imagem"
    QAction *a5 = nullptr; // "Alterar Valor"
    QMenu *MIS1 = nullptr; // "Selecionar"
    QAction *MIT1 = nullptr; // "Tudo"
    QAction *MID1 = nullptr; // "Desmarcar Tudo"

    // The pictures of the page shown (image 0: the default picture).
    ImageList ImgListaProdutos {64};
    const TImagensPagina &Imagens() const { return FImagens; }
    TImagensPagina &Imagens() { return FImagens; }

    // The IDs of the checked rows, top to bottom.
    QVector<int> Marcados() const;

    void BtnImportarClick();
    void MIT1Click();
    void MID1Click();
    void a1Click();
    void A2Click();
    void A4Click();
    void a3Click();
    void a5Click();

protected:
    bool DeletarRegistro() override;
    bool VerificarRelacionamento() override;
    void NovoRegistro() override;
    void EditarRegistro() override;
    void PreencherLinha(int i) override;
    void FormShow() override;

private:
    // The bulk change of the checked rows: the chooser gives the value (false: cancelled).
    void AlterarMarcados(TCampoProduto campo, const std::function<bool(QVariant &valor)> &escolher);
    void AbrirCadastro(int status, int id);

    TImagensPagina FImagens {ImgListaProdutos};
};
