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
// separators ("1.234,56", "12,5", "12.50", "1,234.56"), an "R$" in front and blanks around
// allowed; an empty cell reads 0. A dot followed by exactly three digits is a thousands separator
// ("1.234" is 1234), as Brazilian spreadsheets write it, unless it cannot be one ("0.125": the
// file must say). Empty text when read; otherwise why not ("valor inválido" for text or a
// number that cannot be read without guessing, "valor com ponto ambíguo" for "0.125",
// "valor negativo", "valor acima do limite" for one above maximo), valor then 0.
QString LerNumeroPlanilha(const QString &texto, double &valor, double maximo);

// The products existing when a run starts, by code, manufacturer and supplier (trimmed,
// upper-case, accent-free): the import's duplicate test reads no table per line. A product the
// run creates is not among them, so two equal new lines of one file are both imported. Holds a
// 64-bit digest per product; a digest that matches is confirmed on the row.
class TProdMem
{
public:
    // Reads every product once.
    void Carregar();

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

// Totals of one import run, in data lines (blank lines are none): each ends imported, updated,
// left alone as an existing product, or as an error, so the four add up to Total once the
// import pass ran.
struct TResumoImportacao
{
    int Total = 0;
    int Importados = 0;
    int Atualizados = 0; // lines whose existing products got their prices
    int Ignorados = 0; // lines of existing products, left as they were
    int Erros = 0;
};

// One run of the product import over a CSV file, written step by step to the log and ending in
// "RESUMO DAS OPERAÇÕES". Categories, units, manufacturers and suppliers the file names are
// found or created, each once per run, for the lines that can be imported. The run is one
// transaction with a savepoint per line: a line that fails is logged (in the panel and in the
// program's log, with its line in the file) and counted, nothing is stored from it, and the
// others stand.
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
    static QString ProblemaRegistro(const TFileCSV &csv);
    static QString LerLinha(const TFileCSV &csv, Linha &l);
    bool ValidarObrigatorios(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r);
    void Analisar(TFileCSV &csv, TSytemLog &log);
    void Importar(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r);
    void ImportarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r);
    void AtualizarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r);
    void ErroLinha(TSytemLog &log, TResumoImportacao &r, const QString &erro, int linha, const QString &causa);
    int ObterPapelID(const QString &nome, const QString &tipo, bool fabricante);
    void CarregarPessoas();

    // Per run: file value -> ID.
    QHash<QString, int> CatID, UnID, FabID, FornID;
    // Accent-free upper-case name -> (ID, "PF"/"PJ") of every person, read on first need.
    QHash<QString, QVector<QPair<int, QString>>> FPessoas;
    bool FPessoasLidas = false;
    TProdMem FProdMem;
    QString FArquivo;
    qint64 FUltimoProduto = 0; // counters written once, at the end
    qint64 FUltimaPessoa = 0;
};
