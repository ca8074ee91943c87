#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The DOCX job: everything the DOCX generator needs to fill a template with one budget, written
// to one JSON file whose members, order and value types the generator relies on.

// What the program and the generator share to tell a job of ours from anything else.
inline constexpr const char *TokenGeradorDocx = "6F1C2A9E84B04D37A5E2C0D9B7314E58";

struct TJSONTemplate
{
    QString ArquivoDOCX;
    QString DiretorioOrcamento;
    QString NomeArquivo;
    QString Complemento; // never written to the file
    bool ConverterPDF = false;
};

struct TJSONEmpresa
{
    QString Nome;
    QString Cabecalho;
    QString Logo;
};

struct TJSONOrcamentoItem
{
    int Qtde = 0;
    QString Descricao;
    double ValorUnitario = 0;
    double ValorTotal = 0;
};

struct JSONCondicaoComercialItem
{
    QString Item;
    QString Valor;
};

class TJSONOrcamento
{
public:
    QString Numero;
    QDate Data;
    QString Cliente;
    QString Email;
    QString Responsavel;
    QString Complementos;
    QString CNPJCPF;
    QString TelefoneComercial;
    QString Projeto;
    QString Observacao;
    double ValorDesconto = 0;
    double ValorTotal = 0;
    QString DescontoPorcentagem;
    QList<TJSONOrcamentoItem> ItensOrcamento;
    QList<JSONCondicaoComercialItem> ItensCondicaoComercial;

    void AdicionarItemOrcamento(const TJSONOrcamentoItem &Item) { ItensOrcamento.append(Item); }
    void AdicionarItemCondicaoComercial(const JSONCondicaoComercialItem &Item) { ItensCondicaoComercial.append(Item); }
    // ",0.00" in the Brazilian locale, "R$ " before it when asked.
    static QString FormatarMoeda(bool ComSimbolo, double Valor);
};

class TConfigJSON
{
public:
    TConfigJSON(); // a new GUID of 32 upper-case hexadecimal digits

    QString GUID;
    TJSONTemplate Template;
    TJSONOrcamento Orcamento;
    TJSONEmpresa Empresa;

    QString BuildJSON() const;
    // Writes the job (UTF-8 without BOM, CR LF line ends, owner-only) into DiretorioTemporario()
    // and answers its path; empty, with Erro(), when it could not be written.
    QString ExportarJSON();
    // A private folder of this program under the user's temporary folder, with a trailing "/".
    static QString DiretorioTemporario();
    QString Erro() const { return m_erro; }

private:
    QString m_erro;
};
