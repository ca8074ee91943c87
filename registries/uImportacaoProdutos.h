#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class TFileCSV;
class TSytemLog;

// The 17 columns a product CSV file starts with, in order and in this letter case.
const QStringList &ColunasImportacaoProdutos();

// A number of a spreadsheet cell: digits with a decimal comma or dot and optional thousands
// separators ("1.234,56", "12,5", "12.50", "1,234.56"); other characters ("R$", blanks) are
// ignored and a text without digits reads 0. A dot followed by exactly three digits is a
// thousands separator ("1.234" is 1234), as Brazilian spreadsheets write it. False for a text
// that cannot be read without guessing ("1,2,3").
bool LerNumeroPlanilha(const QString &texto, double &valor);

// The products existing when a run starts, and those the run creates, by code, manufacturer
// and supplier (trimmed, upper-case, accent-free): the import's duplicate test reads no table
// per line. Holds a 64-bit digest per product; a digest that matches is confirmed on the row.
class TProdMem
{
public:
    // Reads every product once.
    void Carregar();
    // A product created by the run.
    void Adicionar(int ID, const QString &Codigo, const QString &Fabricante, const QString &Fornecedor);

    // The line being tested.
    QString ProdCodigo;
    QString ProdFabricante;
    QString ProFornecedor;

    // Whether products of the line's code, manufacturer and supplier exist; they are the ones
    // Atualizar changes.
    bool ExisteProdItem();
    // Sets both prices of the products ExisteProdItem found, inside the caller's transaction;
    // answers the rows changed. Throws DatabaseError.
    int Atualizar(double Valor, double CompraValor);

    int Quantidade() const { return int(ItensProd.size()); }

private:
    static quint64 Chave(const QString &codigo, const QString &fabricante, const QString &forn);
    QMultiHash<quint64, int> ItensProd;
    QVector<int> IDUpdate;
};

// Totals of one import run.
struct TResumoImportacao
{
    int Total = 0; // data lines
    int Importados = 0;
    int Atualizados = 0; // products whose prices changed
    int Erros = 0;
};

// One run of the product import over a CSV file, written step by step to the log and ending in
// "RESUMO DAS OPERAÇÕES". Categories, units, manufacturers and suppliers the file names are
// found or created, each once per run. The run is one transaction with a savepoint per line: a
// line that fails is logged and counted and the others stand.
class TImportacaoProdutos
{
public:
    QString Delimitador = QStringLiteral(";");
    bool NaoImportar = true; // skip lines of an existing code, manufacturer and supplier
    bool AtualizarExistente = false; // ... and set their prices

    // Once the checks passed and products are about to be written.
    std::function<void(int total)> InicioImportacao;
    // Before each line of the import pass (from 0).
    std::function<void(int linha)> Progresso;

    TResumoImportacao Executar(const QString &Arquivo, TSytemLog &Log);

    // Found or created IDs; negative on failure. The names upper case and trimmed.
    int ObterCategoriaID(const QString &Descricao);
    int ObterUnidadeMedidaID(const QString &Descricao, const QString &Sigla);
    int ObterFabricanteID(const QString &Nome, const QString &TipoPessoa);
    int ObterFornecedorID(const QString &Nome, const QString &TipoPessoa);

private:
    struct Linha;
    bool VerificarArquivo(const QString &arquivo, TSytemLog &log);
    bool ValidarObrigatorios(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r);
    void Analisar(TFileCSV &csv, TSytemLog &log);
    void Importar(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r);
    void ImportarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r);
    void AtualizarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r);
    int ObterPapelID(const QString &nome, const QString &tipo, bool fabricante);
    void CarregarPessoas();

    // Per run: file value -> ID.
    QHash<QString, int> CatID, UnID, FabID, FornID;
    // Accent-free upper-case name -> (ID, "PF"/"PJ") of every person, read on first need.
    QHash<QString, QVector<QPair<int, QString>>> FPessoas;
    bool FPessoasLidas = false;
    TProdMem FProdMem;
    qint64 FUltimoProduto = 0; // counters written once, at the end
    qint64 FUltimaPessoa = 0;
};
