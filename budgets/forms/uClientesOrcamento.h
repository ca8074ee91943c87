#pragma once

#include <QString>

class QComboBox;
class QToolButton;
class QWidget;

// The client and contact combos the wizard and the budget editor share.

// Clients by name (ID combo); SoAtivos leaves out deactivated persons.
void CarregarClientesOrcamento(QComboBox *Combo, bool SoAtivos);
// The contacts a budget of the client may name: a legal entity's additional contacts (keyed by
// guid) or, for an individual, the client itself (keyed by its ID) after a blank entry. Nothing
// is selected.
void CarregarContatosOrcamento(QComboBox *Combo, int ClienteID);
// Whether a real contact is chosen (not nothing, not the blank entry).
bool ContatoEscolhido(const QComboBox *Combo);
// Whether the contact value (an additional contact's guid, or a person ID) is one the client's
// budgets may name: one of the client's additional contacts, or the client itself.
bool ContatoDoCliente(int ClienteID, const QString &Contato);

// Opens a client's record (a new one when ClienteID <= 0); the client's id when something was
// saved, else 0.
int AbrirCadastroCliente(QWidget *Pai, int ClienteID);
// Opens a new employee's record; the new employee's id when saved, else 0.
int AbrirCadastroFuncionario(QWidget *Pai);
// The small add or edit button beside a combo, with its hint and its ImgLista24 picture.
QToolButton *BotaoCombo(QWidget *Pai, const QString &Nome, const QString &Dica, int Imagem);
