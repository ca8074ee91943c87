#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>

class QDialog;
class QWidget;

// Opening forms with typed parameters.
//
// A form of the same or a lower layer is included and opened directly: the opener creates it,
// sets its public members and runs it through ExecutarModal (uFormularioModal.h):
//
//   TFormCadPais form(this);
//   form.Status = mEditar;
//   form.IDAtivo = id;
//   if (ExecutarModal(form) == QDialog::Accepted && form.RegistroAlterado) ...
//
// A form of a higher layer is reached by name (the main window's command table, an editor
// opening a later layer's form). Its inputs and outputs are a plain struct declared in the
// opener's layer (the main window's are in core/forms/uComandosPrincipal.h); the form's layer
// registers, once at start-up, how its form takes that struct and gives it back, through the
// form's own typed members:
//
//   RegistrarFormulario<TFormNovoOrcamento, TParamNovoOrcamento>(
//       QStringLiteral("TFormNovoOrcamento"),
//       [](TFormNovoOrcamento &f, const TParamNovoOrcamento &p) { f.OrcamentoID = p.OrcamentoID; },
//       [](const TFormNovoOrcamento &f, TParamNovoOrcamento &p) { p.RegistroAlterado = f.RegistroAlterado; });
//
//   TParamNovoOrcamento p;                       // the opener
//   p.OrcamentoID = id;
//   AbrirFormulario(QStringLiteral("TFormNovoOrcamento"), this, p);
//
// Nothing travels as a Qt property by name: a name that is not registered, or registered with
// another parameter type, fails loudly (EFormularioNaoRegistrado) instead of opening a form with
// its inputs silently left out. A command is available exactly when its form is registered.

// Forms that take no parameters are registered and opened with this one.
struct TSemParametros
{
};

class EFormularioNaoRegistrado : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

using TFabricaFormulario = std::function<QDialog *(QWidget *pai)>;

namespace formularios_detalhe {
using TEntrada = std::function<void(QDialog &form, const void *parametros)>;
using TSaida = std::function<void(const QDialog &form, void *parametros)>;
// The parameters an opener leaves as they are made.
using TParametrosPadrao = std::function<std::shared_ptr<const void>()>;
void Registrar(const QString &nome, TFabricaFormulario fabrica, std::type_index tipo, TEntrada entrada, TSaida saida,
               TParametrosPadrao padrao);
int Abrir(const QString &nome, QWidget *pai, std::type_index tipo, void *parametros);
QDialog *Criar(const QString &nome, QWidget *pai, std::type_index tipo, const void *parametros);
bool Aceita(const QString &nome, std::type_index tipo);
} // namespace formularios_detalhe

// A form that takes no parameters (an empty factory registers nothing).
void RegistrarFormulario(const QString &nome, TFabricaFormulario fabrica);
template<class TForm> void RegistrarFormulario(const QString &nome)
{
    RegistrarFormulario(nome, [](QWidget *pai) -> QDialog * { return new TForm(pai); });
}

// A form that takes P: entrada sets the form's members from P before it runs; saida (optional)
// copies the form's results back into P after it closed.
template<class TForm, class P>
void RegistrarFormulario(const QString &nome, std::function<TForm *(QWidget *pai)> fabrica,
                         std::function<void(TForm &, const P &)> entrada,
                         std::function<void(const TForm &, P &)> saida = {})
{
    formularios_detalhe::Registrar(
        nome, [fabrica](QWidget *pai) -> QDialog * { return fabrica(pai); }, std::type_index(typeid(P)),
        [entrada](QDialog &f, const void *p) {
            if (entrada)
                entrada(static_cast<TForm &>(f), *static_cast<const P *>(p));
        },
        [saida](const QDialog &f, void *p) {
            if (saida)
                saida(static_cast<const TForm &>(f), *static_cast<P *>(p));
        },
        [] { return std::shared_ptr<const void>(std::make_shared<const P>()); });
}
template<class TForm, class P>
void RegistrarFormulario(const QString &nome, std::function<void(TForm &, const P &)> entrada,
                         std::function<void(const TForm &, P &)> saida = {})
{
    RegistrarFormulario<TForm, P>(
        nome, [](QWidget *pai) { return new TForm(pai); }, std::move(entrada), std::move(saida));
}

void RemoverFormulario(const QString &nome);
bool FormularioRegistrado(const QString &nome);
// Whether a form of that name is registered taking P.
template<class P> bool FormularioRegistradoCom(const QString &nome)
{
    return formularios_detalhe::Aceita(nome, std::type_index(typeid(P)));
}
QStringList FormulariosRegistrados();
// A new registered form with the inputs of parameters left as made (what a look over every
// window takes), owned by the caller, not run yet; nullptr when no form of that name is registered.
std::unique_ptr<QDialog> CriarFormularioPadrao(const QString &nome, QWidget *pai);

// Creates the registered form, sets its inputs, runs it modally (ExecutarModal) and reads its
// results back; answers the modal result. Throws EFormularioNaoRegistrado when no form of that
// name is registered or it takes another parameter type.
template<class P> int AbrirFormulario(const QString &nome, QWidget *pai, P &parametros)
{
    return formularios_detalhe::Abrir(nome, pai, std::type_index(typeid(P)), &parametros);
}
int AbrirFormulario(const QString &nome, QWidget *pai);

// A new form that takes no parameters, owned by the caller, not run yet; nullptr when no form of
// that name is registered. Throws EFormularioNaoRegistrado for a form that takes parameters.
std::unique_ptr<QDialog> CriarFormulario(const QString &nome, QWidget *pai);
// A new form that takes P, its inputs set from parametros, owned by the caller, not run yet.
// Throws EFormularioNaoRegistrado like AbrirFormulario.
template<class P> std::unique_ptr<QDialog> CriarFormulario(const QString &nome, QWidget *pai, const P &parametros)
{
    return std::unique_ptr<QDialog>(formularios_detalhe::Criar(nome, pai, std::type_index(typeid(P)), &parametros));
}

// Named operations of later units that are not forms (the update check, the notification panel).
// The answer's meaning belongs to the operation.
using TRotina = std::function<int(QWidget *pai)>;
void RegistrarRotina(const QString &nome, TRotina rotina);
void RemoverRotina(const QString &nome);
bool RotinaRegistrada(const QString &nome);
// Runs a registered routine; -1 when none of that name exists.
int ExecutarRotina(const QString &nome, QWidget *pai);
