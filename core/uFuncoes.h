#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

// Text, number and date helpers shared by every layer. Every number and date text is made in
// the one fixed Brazilian locale, whatever the machine's own locale is.

const QLocale &LocaleBR();

// The zero date (30/12/1899) means "no date".
QDate DataZero();

QString RemoverAcentos(const QString &texto);
QString SomenteNumeros(const QString &texto);
bool ValidarCPF(const QString &texto);
// Also the alphanumeric CNPJ (letters A-Z in the first twelve positions, numeric check digits).
bool ValidarCNPJ(const QString &texto);
// 11 digits as CPF, 14 characters as CNPJ (numeric or alphanumeric), anything else empty text.
QString FormatarCPFCNPJ(const QString &texto);
QString PrimeiroNome(const QString &texto);
QVariant CaractereNaPosicao(const QString &texto, int posicao, const QString &padrao);
// The zero date, and a null date (a NULL column), are empty.
bool DataVazia(const QDate &data);
bool DataVazia(const QDateTime &data);
bool DataValida(const QString &texto);
// The date of a text DataValida accepts (a time after it is ignored); false, data unchanged, for
// any text it refuses. What checks a typed date and what stores it read it through this one parser.
bool LerData(const QString &texto, QDate &data);
QString FormatarDataSQL(const QDate &data);
QString FormatarData(const QDate &data); // dd/MM/yyyy
QString FormatarValor(double valor);
double ValorPorcentagem(double valor, double porcentagem);
double CalcularPorcentagem(double parte, double total);
double TextoParaValor(const QString &texto);
int TextoParaInteiro(const QString &texto);
// Rounds to the given decimals; an exact half goes to the even neighbour.
double ArredondarPar(double valor, int casas = 2);
double DividirEmParcelas(double total, int qtdeParcelas, double &ultimaParcela);
int QtdePaginas(int qtdeRegistros, int registrosPorPagina);
int PrimeiroRegistroPagina(int pagina, int registrosPorPagina);
int QtdeLinhas(const QString &texto);
QString PreencherEsquerda(const QString &texto, int largura);
QString PreencherDireita(const QString &texto, int largura);
// Throws std::out_of_range when the index is beyond the items.
QString ObterParteTexto(int indice, const QString &texto, QChar delimitador);
bool ExisteInteiro(const QVector<int> &valores, int valor);
// 36 characters without braces; upper case unless asked for lower case.
QString GerarGUID(bool minusculo, const QString &prefixo = QString());
bool ArquivoEmUso(const QString &arquivo);
QString ExtrairDiretorioPai(const QString &pasta);
QString ObterDiretorioPai(const QString &pasta);
QString ExtrairNomePasta(const QString &pasta);
// Both go through the IAbridorArquivos seam of core/uAbrirArquivo.h.
void AbrirArquivo(const QString &arquivoOuEndereco);
void ExecutarArquivo(const QString &arquivo); // throws std::runtime_error on failure
// The compiled help file beside the executable ("manual_vx.chm").
QString ArquivoAjuda();
// Help pages are shown by whoever installs the viewer; without one, the help file is opened
// with the desktop's program for it (no topic can be chosen then). False for a context <= 0
// and when there is neither.
bool ExibirAjuda(int contexto);
void DefinirExibidorAjuda(std::function<bool(int)> exibidor); // empty: no help viewer
// No portable way to press Caps Lock for the user on Linux: does nothing.
void DefinirCapsLock(bool ligado);
