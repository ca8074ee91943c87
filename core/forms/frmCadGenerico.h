#pragma once

#include "core/forms/frmDialogoGenericoComum.h"
#include "core/uKVHelpers.h"
#include "core/uTiposForm.h"

#include <QStringList>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// One window for a small lookup table: the whole table in a grid and one edit line on top. The
// user types a new entry and saves it, or picks a row, edits it in the same line and saves it
// back, or deletes the selected row. The base owns the interaction (modes, rights, confirmations,
// messages, reselecting the saved row); a table form supplies the eight operations below.
//
// A table form, in its constructor: the title, description, logo and HelpContext; its editors
// (AdicionarEditor, before the main editor EdtNomeItem; LigarEnter on each so Enter saves); its
// grid (DefinirColunasGrid). Its operations work on IDAtivo. Grid columns: 0 the ID (hidden),
// 1 the picture (ImgLista24), 2 the main text, 3 tipoSistema (hidden; "S" marks a row that came
// with the system), 4 and on the form's own.
class TFormCadGenerico : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormCadGenerico(QWidget *parent = nullptr);

    QLabel *LblItem = nullptr;
    QLineEdit *EdtNomeItem = nullptr; // upper case
    QPushButton *BtnNovoSalvar = nullptr;
    QPushButton *BtnEditar = nullptr;
    QPushButton *BtnExcluir = nullptr;
    QPushButton *BtnCancelar = nullptr; // shown only while editing
    QPushButton *BtnAjuda = nullptr;
    QTableWidget *NxGridItem = nullptr;
    QLabel *LblTotal = nullptr;

    TCVModoSalvar Modo = mNovo;
    int IDAtivo = 0; // the record the last action worked on
    QString ItemDeletar; // how the record to delete is named in the confirmation
    // Record IDs (decimal texts) the opener still uses in data not saved yet: never deleted here.
    QStringList ItensIDAdicionais;

    // Picture of BtnNovoSalvar in ImgLista24: 0 in new mode, 4 while editing.
    int ImagemNovoSalvar() const { return m_imagemNovoSalvar; }

    // Grid columns.
    enum { ColID = 0, ColImagem = 1, ColNomeItem = 2, ColPadrao = 3 };
    // Picture of the rows that came with the system.
    static constexpr int ImagemSistema = 11;

    void TotalItens();
    // A row is selected and it is no system row; sets IDAtivo.
    bool ValidarNxGrid();
    // The selected row's ID is one of ItensIDAdicionais.
    bool VerificaID();

public Q_SLOTS:
    void BtnNovoSalvarClick();
    void BtnEditarClick();
    // Table forms override it to set ItemDeletar from the selected row, then call the base.
    virtual void BtnExcluirClick();
    void BtnCancelarClick();
    void BtnAjudaClick();
    void NxGridItemCellDblClick();

protected:
    // Insert the record typed in the editors; sets IDAtivo to the new ID.
    virtual bool SalvarRegistro() = 0;
    // Update record IDAtivo from the editors.
    virtual bool EditarRegistro() = 0;
    // Record IDAtivo is referenced by other tables.
    virtual bool VerificaRelacionamento() = 0;
    virtual bool DeletarRegistro() = 0;
    // Checks the editors before any save; tells the user and answers false to stop.
    virtual bool ValidacaoCampos() = 0;
    // (Re)fills the grid from the table.
    virtual void CarregarRegistros() = 0;
    // Copies the selected row into the editors.
    virtual void Edicao() = 0;
    // Clears the editors.
    virtual void Cancelado() = 0;

    void FormCreate() override;
    void FormShow() override;

    // The grid: columns 0 to 3 with tituloItem over column 2 (width 0 stretches it), then extras.
    void DefinirColunasGrid(const QString &tituloItem, int larguraItem = 0,
                            const QList<TColunaGrid> &extras = QList<TColunaGrid>());
    // Puts an editor with its caption in the edit line, before the main editor.
    void AdicionarEditor(QLabel *rotulo, QWidget *editor);
    // Enter in the editor is consumed and saves, as in the main editor.
    void LigarEnter(QWidget *editor);
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // Appends a row: ID, picture (ImagemSistema for a system row) and main text, tipoSistema.
    int AdicionarRegistro(int id, int imagem, const QString &texto, const QString &tipoSistema = QString());
    // The typed text is column col of some row; while editing, the edited row itself does not count.
    bool TextoExisteNaGrade(int col, const QString &texto) const;
    // The key to leave out of a duplicate query: IDAtivo while editing, 0 for a new record.
    int IDExcluidoDuplicidade() const { return Modo == mEditar ? IDAtivo : 0; }

    // Why the last write of SalvarRegistro, EditarRegistro or DeletarRegistro failed (the
    // entity's UltimoErro()); shown with the "Erro" message and logged.
    QString CausaFalha;

    // "Informação em branco" / "Digite o item #1." with the field's noun.
    static void MsgDigiteItem(const QString &item);
    // "Informação em branco" with the form's own text.
    static void MsgEmBranco(const QString &texto);
    // "Registro existente" / "O registro informado já existe."
    static void MsgRegistroExistente();

private:
    void DefinirModoNovo();
    void SelecionarAtivo();

    QHBoxLayout *m_linhaEdicao = nullptr;
    int m_imagemNovoSalvar = 0;
    int m_qtdeEditores = 0; // editors placed before the main one
};
