#pragma once

#include "budgets/uTiposOrcamento.h"
#include "core/uFuncoes.h"
#include "core/uKVORM.h"

#include <QDate>
#include <QString>
#include <QVector>

// The number as people see it: "2301-15", or "2301-15 (RV-2)" from revision 1 on.
QString NumeroOrcamentoExibicao(const QString &OrcamentoN, int Revisao);

// A priced offer of boards, services and loose products to one client (tb_Orcamento). Lines
// are TOrcamentoItem rows, their products TOrcamentoDetalheItem rows; the whole budget in
// memory is TOrcamentoDocumento.
class TOrcamento : public TKVORM
{
public:
    int ID = 0;
    QString OrcamentoN; // yyMM-counter, shared by every revision
    int Revisao = 0;
    QString DataHoraAlteracao; // "date - time" of the last save
    int FuncionarioRespOrcID = 0;
    int FuncionarioRespOrcEdicaoID = 0;
    int VendedorRespID = 0;
    int StatusID = 0;
    QDate DataOrcamento = DataZero();
    int ClienteID = 0;
    QString ContatoAdicional; // a contact's guid (legal entity) or the client's own ID (individual)
    double Valor = 0; // sale total after discount
    QString CustoAdicional; // additional-cost list (uListaCodec)
    QString TopicoCustom; // custom topic list
    QString Projeto;
    QString ProjestistaResponsavel;
    int ProjetoPaisID = 0;
    int ProjetoEstadoID = 0;
    int ProjetoCidadeID = 0;
    QString ProjetoBairro;
    QString Transporte;
    int ValidadeDias = 0; // working days, 0 to 100
    QString Complemento;
    double FatorGeral = 0; // percent
    double Imposto = 0; // percent
    double Desconto = 0; // percent, 0 to 100
    QString Observacao;
    int PrazoEntregaID = 0;
    QString Garantia;
    int PagamentoID = 0;
    QString ImgFotos; // assembly photo list
    bool IncluirObs = false;
    bool IncluirCarta = false;
    bool IncluirCapa = false;
    int StatusMontID = 0; // 0 for a new budget, -1 for copies and revisions until chosen

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // Budget-wide changes. Each runs in one transaction (a savepoint inside the caller's):
    // false, and nothing changed, when any statement fails. They leave valorOrcamento at the
    // sum of the line sale values; the editor recalculates and saves after them.

    // The factor of every line of cost above 0; sale value = cost plus the factor, rounded
    // (times the quantity for services and loose products).
    static bool AlterarFatorGeral(int OrcamentoID, double Fator);
    // Replaces the product ItemID by NovoItemID at NovoValor in every line.
    static bool AlterarItemLista(int OrcamentoID, int ItemID, int NovoItemID, double NovoValor);
    // Sets the unit price of the product ItemID in every line.
    static bool AlterarValorLista(int OrcamentoID, int ItemID, double NovoValor);
    // Removes the line ItemID with its product rows.
    static bool DeletarItem(int ItemID);
    // Removes the product ItemID from every line; a line left worth 0, or left without rows
    // after losing the product, goes too, with its rows.
    static bool DeletarItemLista(int OrcamentoID, int ItemID);
    // Copies the line ItemID with its rows into OrcamentoID. OrdemItem above 0 puts the copy
    // there with "_Copia" after its description; 0 keeps both. All or nothing.
    static bool DuplicarItem(int OrcamentoID, int ItemID, int OrdemItem);

    // The general item list as text, by product name.
    static QString ListaGeralItens(int OrcamentoID);
    // The item text of one board line.
    static QString ListaItensQD(int QDID);
    // Rows of the general list; IndiceOrdem: 0 quantity, 1 name, 2 manufacturer, 3 supplier,
    // 4 unit price, 5 total (always ascending).
    static QVector<TItemListaGeral> ItensListaGeral(int OrcamentoID, int IndiceOrdem = 1);

    // The next revision of a number (0 when no budget has it).
    static int NRevisaoProxima(const QString &NOrcamento);
    // Whether a loose-product line of the budget already is the product (a board may use it too).
    static bool ProdutoAvulsoExiste(int OrcamentoID, int ProdutoID);
    // Stores the observations alone; an empty text is stored as NULL.
    static bool SalvarObservacao(int OrcID, const QString &Obs);
};

// "UPDATE <Tabela> SET observacao = :OBS WHERE ID = :ORC_ID", an empty text as NULL.
bool SalvarObservacaoEm(const QString &Tabela, int ID, const QString &Obs);
