#pragma once

// Helpers every form uses to read and write grid cells by position, to fill and read combos
// that carry one record key per item, to test and format editors, and PadronizarFormulario,
// which gives a form its common look and input rules when it is created. They keep no state
// of their own: everything lives on the widget passed in.
//
// The widgets are plain Qt widgets:
//   grid           QTableWidget. Row -1 means the selected row. Cells hold typed values: text
//                  and numbers in Qt::DisplayRole, Booleans as check states, images as an index
//                  of the column's image list (see DefinirColunas). A column's name
//                  ("NxColAtivo") and the grid's changed flag are kept on the grid itself.
//   ID combo       QComboBox. Each item's key (normally the record ID as decimal text) is the
//                  item's Qt::UserRole data; the first item is a blank entry keyed "-1" unless
//                  the combo's option code is -2.
//   edit           QLineEdit (with an input mask: the mask edit); QDoubleSpinBox counts as a
//                  numeric edit, QSpinBox as a spin edit, QDateEdit/QDateTimeEdit as a date edit.
//   "Tag"          the integer property "Tag" of any widget (see LerTag / DefinirTag).
//
// A list and an ID combo of a form:
//
//   DefinirColunas(NxGridItens, {{"NxColID", "", tcInteiro, 0, false},
//                                {"NxColNome", " Nome", tcTexto, 0},
//                                {"NxColValor", " Valor", tcFloat, 90, true, nullptr, ",0.00"},
//                                {"NxColAtivo", " Ativo", tcBoolean, 50}});
//   AdicionarLinha(NxGridItens);
//   DefinirUltimaCelulaInteiro(NxGridItens, 0, id);
//   DefinirUltimaCelulaTexto(NxGridItens, 1, nome);
//   ...
//   const int idSelecionado = CelulaInteiro(NxGridItens, 0, -1);
//
//   CarregarComboSelecionar(CmbPais, "tb_Pais", "nomePais", ordDescricaoAsc, pessoa.PaisID);
//   connect(CmbPais, &QComboBox::activated, this, &TFormX::CmbPaisChange); // user choices only
//   pessoa.PaisID = IDSelecionado(CmbPais); // -1: none

#include "core/uClausulaSQL.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ImageList;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QObject;
class QTableWidget;
class QWidget;

// The integer "Tag" every component carries (0 when never set).
int LerTag(const QObject *componente);
void DefinirTag(QObject *componente, int tag);

// ---- grids ----

enum TTipoColuna { tcTexto, tcInteiro, tcFloat, tcData, tcBoolean, tcImagem };

struct TColunaGrid
{
    TColunaGrid(const QString &nome, const QString &titulo, TTipoColuna tipo = tcTexto, int largura = 100,
                bool visivel = true, const ImageList *imagens = nullptr, const QString &formato = QString())
        : Nome(nome)
        , Titulo(titulo)
        , Tipo(tipo)
        , Largura(largura)
        , Visivel(visivel)
        , Imagens(imagens)
        , Formato(formato)
    {
    }
    QString Nome; // the column component's name, e.g. "NxColAtivo"
    QString Titulo; // header text
    TTipoColuna Tipo;
    int Largura; // pixels; 0 stretches the column over the free width
    bool Visivel;
    const ImageList *Imagens; // tcImagem: the list the cell's index refers to
    QString Formato; // tcFloat: ",0.00" (money) or empty (plain number); tcData: a date pattern
};

// Lays the grid out as the system's lists are: these columns, whole-row selection, read-only
// cells (Boolean cells stay clickable), no row header.
void DefinirColunas(QTableWidget *grid, const QList<TColunaGrid> &colunas);
// Appends an empty row (cells made by the column kinds) and answers its index.
int AdicionarLinha(QTableWidget *grid);
// The selected row, -1 when none.
int LinhaSelecionada(const QTableWidget *grid);
// Index of the column named so; -1 when none.
int ColunaPorNome(const QTableWidget *grid, const QString &nome);

bool TemSelecao(const QTableWidget *grid);
// Exact whole-cell, case-sensitive search on the visible rows from the first; selects the row found.
bool LocalizarTexto(QTableWidget *grid, int col, const QString &texto);
int LocalizarLinhaTexto(const QTableWidget *grid, int col, const QString &texto);
int LocalizarLinhaInteiro(const QTableWidget *grid, int col, int valor);
// The caller moves only when a row below (above) the selected one exists.
void MoverLinhaAbaixo(QTableWidget *grid);
void MoverLinhaAcima(QTableWidget *grid);
void MarcarColuna(QTableWidget *grid, int col, bool marcado);
void DefinirGridAlterado(QTableWidget *grid, bool alterado);
bool GridAlterado(const QTableWidget *grid);
double SomarColuna(const QTableWidget *grid, int col);
int QtdeMarcados(const QTableWidget *grid, int col);
void NumerarLinhas(QTableWidget *grid, int col);
void RenumerarColuna(QTableWidget *grid, int col);
void ColorirLinha(QTableWidget *grid, int row, const QColor &cor);

QString CelulaTexto(const QTableWidget *grid, int col, int row);
int CelulaInteiro(const QTableWidget *grid, int col, int row);
double CelulaFloat(const QTableWidget *grid, int col, int row);
QDateTime CelulaData(const QTableWidget *grid, int col, int row);
bool CelulaBoolean(const QTableWidget *grid, int col, int row);
QString CelulaTextoPorNome(const QTableWidget *grid, const QString &nomeColuna, int row);

void DefinirCelulaTexto(QTableWidget *grid, int col, const QString &valor, int row);
void DefinirCelulaInteiro(QTableWidget *grid, int col, int valor, int row);
void DefinirCelulaFloat(QTableWidget *grid, int col, double valor, int row);
void DefinirCelulaBoolean(QTableWidget *grid, int col, bool valor, int row);

// Writers of the last row (normally the one just added).
void DefinirUltimaCelulaTexto(QTableWidget *grid, int col, const QString &valor);
void DefinirUltimaCelulaInteiro(QTableWidget *grid, int col, int valor);
void DefinirUltimaCelulaFloat(QTableWidget *grid, int col, double valor);
void DefinirUltimaCelulaData(QTableWidget *grid, int col, const QDateTime &valor);
void DefinirUltimaCelulaBoolean(QTableWidget *grid, int col, bool valor);

// ---- combos ----

// Order codes of the table loaders.
enum TOrdemCombo : quint8 { ordID = 0, ordDescricaoAsc = 1, ordDescricaoDesc = 2 };

void SelecionarTexto(QComboBox *combo, const QString &texto);
void SelecionarValor(QComboBox *combo, const QString &valor);
void SelecionarID(QComboBox *combo, int id);
// Option code: -2 no blank first item; 0 normal with the search popup; 3 search popup; other no popup.
void DefinirOpcaoCombo(QComboBox *combo, int opcao);
int OpcaoCombo(const QComboBox *combo);
// -1 with nothing selected, for the blank entry, and for a key that is no integer (GUID combos
// are read with ValorSelecionado).
int IDSelecionado(const QComboBox *combo);
QString ValorSelecionado(const QComboBox *combo); // empty with nothing selected
QString TextoSelecionado(const QComboBox *combo);
bool ComboVazio(const QComboBox *combo);
void LimparSelecao(QComboBox *combo);
// Query errors reach the caller and leave the combo as it was.
void CarregarCombo(QComboBox *combo, const QString &tabela, const QString &coluna, quint8 ordem);
void CarregarComboSelecionar(QComboBox *combo, const QString &tabela, const QString &coluna, quint8 ordem, int id);
// Any query answering the columns ID and DESCRICAO.
void CarregarComboSQL(QComboBox *combo, const TClausulaSQL &sql);
void CarregarComboNumeros(QComboBox *combo, int de, int ate);
void CopiarItensValores(QComboBox *combo, const QStringList &valores, const QStringList &itens);
// The keys of every item, in order (the combo's "Values").
QStringList ValoresCombo(const QComboBox *combo);
QStringList ItensCombo(const QComboBox *combo);

// ---- editors and labels ----

bool EditVazio(const QLineEdit *edit);
void FormatarCPFCNPJEdit(QLineEdit *edit);
void DefinirTextoLabel(QLabel *label, const QString &prefixo, const QString &texto);
void DefinirValorLabel(QLabel *label, double valor);
void DefinirTextoValorLabel(QLabel *label, const QString &prefixo, double valor);
void SubstituirTextoLabel(QLabel *label, const QString &antigo, const QString &novo);
// A date edit shows no date for the zero date (see PadronizarFormulario).
void LimparDataVazia(QDateTimeEdit *edit);

// ---- forms ----

enum TCaixaTexto { ecNormal, ecUpperCase, ecLowerCase };

// The character case an edit forces on what is typed or pasted.
TCaixaTexto CaixaTexto(const QLineEdit *edit);
void DefinirCaixaTexto(QLineEdit *edit, TCaixaTexto caixa);

// The background of an edit that has the focus: $D5EAFF.
QColor CorFoco();

// Common look and input rules; called first when a form is created (the dialog bases and the
// wait window do it). Edits, combos, spin and date edits and memos get frame and focus colour
// from one style sheet added to the form's; date edits get their calendar when first opened
// (core/uCalendarioData.h); combos whose option code is 0 or 3 get PMOpcaoComb. Forms are
// centred on the main window when first shown.
void PadronizarFormulario(QWidget *form);
