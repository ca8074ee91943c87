#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

// Forms reached by name. The main window opens the forms of later layers through this registry
// instead of including them: each layer registers its forms once at start-up, and a command is
// available exactly when its form is registered.
//
// Fields the opener sets (IDAtivo, OrcamentoID, BackupAutomatico ...) and reads afterwards
// (RegistroAlterado, OrcGerado ...) travel as Qt properties of the form: a form declares each of
// them with Q_PROPERTY under the field's own name.

using TFabricaFormulario = std::function<QDialog *(QWidget *pai)>;

void RegistrarFormulario(const QString &nome, TFabricaFormulario fabrica);
template <class TForm>
void RegistrarFormulario(const QString &nome)
{
    RegistrarFormulario(nome, [](QWidget *pai) -> QDialog * { return new TForm(pai); });
}
void RemoverFormulario(const QString &nome);
bool FormularioRegistrado(const QString &nome);
QStringList FormulariosRegistrados();
// A new form, owned by the caller; nullptr when no form of that name is registered.
std::unique_ptr<QDialog> CriarFormulario(const QString &nome, QWidget *pai);

// Named operations of later units that are not forms (the update check, the notification panel).
// The answer's meaning belongs to the operation.
using TRotina = std::function<int(QWidget *pai)>;
void RegistrarRotina(const QString &nome, TRotina rotina);
void RemoverRotina(const QString &nome);
bool RotinaRegistrada(const QString &nome);
// Runs a registered routine; -1 when none of that name exists.
int ExecutarRotina(const QString &nome, QWidget *pai);
