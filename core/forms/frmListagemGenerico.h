#pragma once

#include "core/forms/frmDialogoGenericoComum.h"
#include "core/uClausulaSQL.h"
#include "core/uKVListItem.h"

#include <QList>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

enum TPermissaoAcesso : int; // uPermissaoAcesso.h
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TModeloPaginas;

// Base of the lists of the main registers: a quick search, a grid of records newest first in
// pages of 50, and Novo / Editar / Deletar under the rights of the concrete list, which are
// chosen by its objectName ("FormListagemClientes" ...). The subclass gives its query
// (DefinirConsulta), its search kinds, how a result row fills the grid (PreencherLinha) and the
// five record operations.
//
// Pages are read by key: the query's key orders the rows (descending), a page starts below the
// last key of the page before, and the total is counted once per search.
class TFormListagemGenerico : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormListagemGenerico(QWidget *parent = nullptr);

    static constexpr int RegistrosPorPagina = 50;

    QGroupBox *GroupBoxBusca = nullptr;
    QLabel *LblBusca = nullptr;
    QComboBox *CombTipoBusca = nullptr;
    QLineEdit *EdtBusca = nullptr;
    QTableWidget *NxGridListagem = nullptr; // column 0 "NxColID"; one column named "NxColAtivo"
    QPushButton *BtnNovo = nullptr;
    QPushButton *BtnEditar = nullptr;
    QPushButton *BtnDeletar = nullptr;
    QPushButton *BtnAjuda = nullptr;
    QLabel *LblTotal = nullptr;
    QLabel *LblPg = nullptr;
    QComboBox *CombPagina = nullptr;

    bool InfoAlterado = false; // the record form opened changed something: reload
    int IDAtivo = 0; // ID of the row being edited or deleted
    QString SQLScript; // page query with "<comando>" where the condition goes
    TKVListItem Itens; // rows of the page shown
    int PaginaAtual = 1;
    bool ModoBusca = false; // the grid shows a search result

    // "Total: Nenhum registro", "Total: 1 registro", "Total: %d registros"; -1 counts the grid rows.
    void TotalItens(int N = -1);
    // True when a row is selected, else tells the user and answers false.
    bool ValidarGrid();
    bool PermissaoIncluir();
    bool PermissaoEditar();
    bool PermissaoDeletar();

    // The rights of a list by its name (lower case), Novo / Editar / Deletar; empty when refused.
    static std::optional<TPermissaoAcesso> DireitoListagem(const QString &nomeFormulario, int acao);

    // Total rows of the current search (or of the whole list).
    int TotalRegistros() const { return FTotal; }
    int QtdePaginas() const;

    // Loads that page of the current search (1 = newest rows).
    void CarregarPagina(int pagina);
    // Runs the search of the typed text with the kind chosen; an empty text lists everything.
    void Buscar();

protected:
    // What the subclass's query reads: select list, FROM with its joins, and the key that orders
    // the rows newest first (and pages them).
    struct TConsultaListagem
    {
        QString Campos;
        QString Origem;
        QString Chave;
        // FROM of the key's own table: the whole list is counted and skipped on its index alone.
        QString OrigemChave;
        // A condition every row of the list meets (products and services share a table).
        QString Filtro;
    };
    void DefinirConsulta(const TConsultaListagem &consulta);
    // A search kind: its caption and the condition matching the typed text (upper case, without
    // accents); the condition binds the text, never joins it into the SQL.
    using TCondicaoBusca = std::function<TClausulaSQL(const QString &valor)>;
    void AdicionarTipoBusca(const QString &legenda, const TCondicaoBusca &condicao);
    // "<campo> LIKE %text%", the text's own % and _ matching themselves.
    static TCondicaoBusca BuscaContem(const QString &campo);
    // Lists, from the first page, the rows the condition matches (empty: every row).
    void Filtrar(const TClausulaSQL &condicao);
    // Selects, scrolls to and focuses the row of that ID; none when it is not listed.
    void SelecionarID(int id);

    // Both keep the cause of a failure in CausaFalha; a reference check that failed answers
    // true with its cause, and is told as a failure, never as a reference.
    virtual bool DeletarRegistro() = 0;
    virtual bool VerificarRelacionamento() = 0;
    QString CausaFalha;
    virtual void NovoRegistro() = 0;
    virtual void EditarRegistro() = 0;
    // Fills the grid with the whole list (no search).
    virtual void CarregarRegistros();
    // Appends grid row(s) for result row i of Itens (rows counted from 1).
    virtual void PreencherLinha(int i) = 0;

    void FormCreate() override;
    void FormShow() override;

    virtual void BtnNovoClick();
    virtual void BtnEditarClick();
    virtual void BtnDeletarClick();
    // The base's delete once the subclass's own checks passed.
    void DeletarSelecionado();
    void DefinirFonteGrid();
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool Permissao(int acao);
    TClausulaSQL CondicaoAtual(const QString &extra, const QVariant &limite) const;
    // The FROM that counts and skips the current search.
    QString OrigemContagem() const;
    void Contar();
    void AtualizarPaginas();
    void MarcarInativos();

    TConsultaListagem FConsulta;
    QList<TCondicaoBusca> FTiposBusca;
    TClausulaSQL FCondicao; // the running search's condition; empty: the whole list
    QVector<QVariant> FLimites; // FLimites[p - 1]: last key of page p, once known
    int FTotal = 0;
    TModeloPaginas *FPaginas = nullptr; // CombPagina's page numbers
};
