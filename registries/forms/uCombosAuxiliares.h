#pragma once

// The lookup combos of the person forms and their dialogs, and the "+" buttons beside them,
// which open the auxiliary table's own form by its registered name (the forms live in their
// own units and are never included here).

#include "core/uKVHelpers.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// Where a lookup combo takes its items from.
struct TFonteCombo
{
    QString Tabela;
    QString Coluna;
    quint8 Ordem = ordDescricaoAsc;
    QString Formulario; // the table form opened by the "+" button
};

namespace FontesCombo {
const TFonteCombo &Profissao();
const TFonteCombo &TipoTelefone();
const TFonteCombo &Operadora();
const TFonteCombo &Banco();
const TFonteCombo &Nacionalidade();
const TFonteCombo &EstadoCivil(); // by ID, no form of its own
const TFonteCombo &UF(); // tb_Estado.siglaUF
// Every source above.
QList<const TFonteCombo *> Todas();
} // namespace FontesCombo

void CarregarCombo(QComboBox *combo, const TFonteCombo &fonte);

// What a table form opened from a "+" button takes: the ids of the opener's unsaved rows, which
// it must not let the user delete. Its form is registered with this struct.
struct TParamCadastroAuxiliar
{
    QStringList ItensIDAdicionais;
};

// Opens the table form of the source modally, handing it the ids the opener's unsaved rows
// still use (its ItensIDAdicionais), then reloads every combo with that source in the given
// order, each selecting again the id it had. Nothing is opened when no form of that name is
// registered; the combos are reloaded all the same.
void AbrirCadastroAuxiliar(QWidget *pai, const TFonteCombo &fonte, const QList<QComboBox *> &combos,
                           const QStringList &itensIDAdicionais = QStringList(), quint8 ordemRecarga = ordDescricaoAsc);

// The "+" button beside a lookup combo: a small square button with the hint given.
class QPushButton;
QPushButton *CriarBotaoAdicionar(QWidget *pai, const QString &nome, const QString &dica);

// A caption to the left of its editor, right-aligned.
class QLabel;
QLabel *CriarRotulo(const QString &texto, QWidget *pai);

// A required field left out: "O preenchimento #1 é obrigatório." titled "Informação em branco".
void MsgPreenchimentoObrigatorio(const QString &campo);

// A "+" button is usable only while the table form it opens exists in this version.
void HabilitarBotaoAdicionar(QPushButton *botao, const TFonteCombo &fonte);
