#pragma once

#include "registries/forms/frmCadAuxiliar.h"

class QLabel;
class QLineEdit;

// A lookup table of a short code and a name per row (banks, units of measure, states): the code
// editor comes first and fills grid column 2, the name is the main editor and column 4; a code or
// a name that another row already has is a duplicate. The table form sets the members below.
class TFormCadCodigoNome : public TFormCadAuxiliar
{
    Q_OBJECT
public:
    explicit TFormCadCodigoNome(QWidget *parent = nullptr);

    QLabel *LblCodigo = nullptr;
    QLineEdit *EdtCodigo = nullptr; // the table form names it (EdtCodigoBanco, EdtSigla)

    // Grid column of the name.
    enum { ColNome = 4 };

protected:
    QString Tabela;
    QString PropriedadeCodigo, ColunaCodigo; // "Codigo", "codigoBanco"
    QString PropriedadeNome, ColunaNome; // "Nome", "nomeBanco"
    QString MsgCodigoVazio; // "Digite o código do banco."
    QString NomeItem; // the noun of "Digite o item #1."
    int Imagem = 0;

    // The code and name columns after the hidden ones, with their headers.
    void DefinirColunasCodigoNome(const QString &nomeColunaNome, const QString &tituloCodigo,
                                  const QString &tituloNome);
    virtual TClausulaSQL ConsultaRegistros() const = 0;
    // The row is named by its name unless told.
    QString TextoItemDeletar() const override;

    void FormCreate() override;
    void PreencherEntidade(TKVORM &entidade) const override;
    QWidget *FocoAposEdicao() const override;
    void CarregarRegistros() override;
    bool ValidacaoCampos() override;
    void Edicao() override;
    void Cancelado() override;
};
