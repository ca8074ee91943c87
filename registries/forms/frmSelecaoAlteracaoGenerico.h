#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

enum TSelecaoListagem { slCategoria, slFabricante, slFornecedor };

// Asks the category, manufacturer or supplier (Selecao) a bulk change of the product list sets;
// OK refuses the blank item. The opener reads IDSelecionado(CombGenerico).
class TFormSelecaoAlteracaoGenerico : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSelecaoAlteracaoGenerico(QWidget *parent = nullptr);

    TSelecaoListagem Selecao = slCategoria;

    QLabel *LblTitulo = nullptr;
    QComboBox *CombGenerico = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancelar = nullptr;

    void BtnOKClick();

protected:
    // Caption and label of the concrete chooser.
    void DefinirTextos(const QString &titulo, const QString &rotulo);
    void showEvent(QShowEvent *event) override;
};

class TFormSelecaoAlteracaoCategoria : public TFormSelecaoAlteracaoGenerico
{
    Q_OBJECT
public:
    explicit TFormSelecaoAlteracaoCategoria(QWidget *parent = nullptr);
};

class TFormSelecaoAlteracaoFabricante : public TFormSelecaoAlteracaoGenerico
{
    Q_OBJECT
public:
    explicit TFormSelecaoAlteracaoFabricante(QWidget *parent = nullptr);
};

class TFormSelecaoAlteracaoFornecedor : public TFormSelecaoAlteracaoGenerico
{
    Q_OBJECT
public:
    explicit TFormSelecaoAlteracaoFornecedor(QWidget *parent = nullptr);
};
