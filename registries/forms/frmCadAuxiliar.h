#pragma once

#include "core/forms/frmCadGenerico.h"

#include <QPair>
#include <QVariant>
#include <memory>

class TKVORM;

// The writes every lookup-table form does the same way through its entity: insert, update and
// delete of record IDAtivo, and the reference check before a delete. A table form gives its
// entity (NovaEntidade) and copies its editors into it (PreencherEntidade); the editors are
// cleared only after a write that succeeded, so a failure keeps what the user typed.
class TFormCadAuxiliar : public TFormCadGenerico
{
    Q_OBJECT
public:
    explicit TFormCadAuxiliar(QWidget *parent = nullptr);

protected:
    virtual std::unique_ptr<TKVORM> NovaEntidade() const = 0;
    // The editors (and the parent key the opener gave) into the entity.
    virtual void PreencherEntidade(TKVORM &entidade) const = 0;
    // Where the cursor goes after an update; the main editor unless told.
    virtual QWidget *FocoAposEdicao() const;

    bool SalvarRegistro() override;
    bool EditarRegistro() override;
    bool VerificaRelacionamento() override;
    bool DeletarRegistro() override;

    // Some other row of the table has one of these column values: "SELECT COUNT(*) AS QTDE FROM
    // tabela WHERE (c1 = v1 OR c2 = v2 ...) AND ID <> excluded", every value bound.
    bool ExisteRegistro(const QString &tabela, const QList<QPair<QString, QVariant>> &campos) const;
    // How the selected row is named in the delete confirmation: grid column 2 unless told.
    virtual QString TextoItemDeletar() const;
    // The logo: the table's picture of ImgLista24.
    void DefinirImagemTabela(int imagem);

public Q_SLOTS:
    void BtnExcluirClick() override;
};
