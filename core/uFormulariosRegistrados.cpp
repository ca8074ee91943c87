/*
 * Keeps two process-wide tables by name, one of form factories and one of routines, and opens or
 * runs their entries. A form's entry also holds its parameter type and the adapters that copy a
 * parameter struct in and out. Abrir and Criar look the entry up through Exigir, which checks the
 * type before an adapter sees the untyped pointer. Names must be registered before they are
 * opened, and a second registration replaces the first.
 */
#include "core/uFormulariosRegistrados.h"

#include "core/uFormularioModal.h"

#include <QDialog>
#include <QMap>

namespace {
// Callables by exact name. An empty callable would make a command look available that does
// nothing, so registering one removes the name instead.
template<class F> class TRegistroNomeado
{
public:
    void Registrar(const QString &nome, F f)
    {
        if (f)
            m_itens.insert(nome, std::move(f));
        else
            m_itens.remove(nome);
    }
    void Remover(const QString &nome) { m_itens.remove(nome); }
    bool Contem(const QString &nome) const { return m_itens.contains(nome); }
    QStringList Nomes() const { return m_itens.keys(); }
    // A copy: what it runs may register or remove names meanwhile.
    F Obter(const QString &nome) const { return m_itens.value(nome); }

private:
    QMap<QString, F> m_itens;
};

// What the registry keeps of a form: how to make it, the parameter type it takes and how it
// takes them and gives them back.
struct TFormularioRegistrado
{
    TFabricaFormulario Fabrica;
    // std::type_index has no default constructor, and Obter needs a default record to answer for
    // an unknown name.
    std::type_index Tipo = std::type_index(typeid(TSemParametros));
    formularios_detalhe::TEntrada Entrada;
    formularios_detalhe::TSaida Saida;
    formularios_detalhe::TParametrosPadrao Padrao;
    // Lets Registrar and the lookups test a record as they test a std::function: without a factory
    // it counts as absent.
    explicit operator bool() const { return bool(Fabrica); }
};

// Built on first use, so a registration made during static initialisation finds the table ready.
// Nothing here locks it.
TRegistroNomeado<TFormularioRegistrado> &Formularios()
{
    static TRegistroNomeado<TFormularioRegistrado> f;
    return f;
}

TRegistroNomeado<TRotina> &Rotinas()
{
    static TRegistroNomeado<TRotina> r;
    return r;
}

TFormularioRegistrado Exigir(const QString &nome, std::type_index tipo)
{
    const TFormularioRegistrado f = Formularios().Obter(nome);
    // Tested before the type, because the empty record carries TSemParametros and would pass for a
    // form without parameters.
    if (!f)
        throw EFormularioNaoRegistrado(
            QStringLiteral("O formulário \"%1\" não está registrado.").arg(nome).toStdString());
    // The adapters cast the void pointer to their own struct unchecked, so this comparison is what
    // keeps that cast valid.
    if (f.Tipo != tipo)
        throw EFormularioNaoRegistrado(
            QStringLiteral("O formulário \"%1\" foi registrado com parâmetros de outro tipo "
                           "(%2, não %3).")
                .arg(nome, QString::fromLatin1(f.Tipo.name()), QString::fromLatin1(tipo.name()))
                .toStdString());
    return f;
}
} // namespace

void formularios_detalhe::Registrar(const QString &nome, TFabricaFormulario fabrica, std::type_index tipo,
                                    TEntrada entrada, TSaida saida, TParametrosPadrao padrao)
{
    Formularios().Registrar(
        nome,
        TFormularioRegistrado {std::move(fabrica), tipo, std::move(entrada), std::move(saida), std::move(padrao)});
}

int formularios_detalhe::Abrir(const QString &nome, QWidget *pai, std::type_index tipo, void *parametros)
{
    const TFormularioRegistrado f = Exigir(nome, tipo);
    const std::unique_ptr<QDialog> form(f.Fabrica(pai));
    if (f.Entrada)
        f.Entrada(*form, parametros);
    const int resultado = ExecutarModal(*form);
    // Runs after a rejected form too, and while the form still exists, since its members are the
    // source of the results.
    if (f.Saida)
        f.Saida(*form, parametros);
    return resultado;
}

QDialog *formularios_detalhe::Criar(const QString &nome, QWidget *pai, std::type_index tipo, const void *parametros)
{
    const TFormularioRegistrado f = Exigir(nome, tipo);
    std::unique_ptr<QDialog> form(f.Fabrica(pai));
    if (f.Entrada)
        f.Entrada(*form, parametros);
    // Ownership leaves only here; if Entrada throws, the form is still deleted.
    return form.release();
}

bool formularios_detalhe::Aceita(const QString &nome, std::type_index tipo)
{
    const TFormularioRegistrado f = Formularios().Obter(nome);
    return f && f.Tipo == tipo;
}

void RegistrarFormulario(const QString &nome, TFabricaFormulario fabrica)
{
    formularios_detalhe::Registrar(nome, std::move(fabrica), std::type_index(typeid(TSemParametros)), {}, {}, {});
}

int AbrirFormulario(const QString &nome, QWidget *pai)
{
    // A named variable, because the template overload takes its parameters by non-const reference.
    TSemParametros nenhum;
    return AbrirFormulario(nome, pai, nenhum);
}

void RemoverFormulario(const QString &nome)
{
    Formularios().Remover(nome);
}

bool FormularioRegistrado(const QString &nome)
{
    return Formularios().Contem(nome);
}

QStringList FormulariosRegistrados()
{
    return Formularios().Nomes();
}

std::unique_ptr<QDialog> CriarFormulario(const QString &nome, QWidget *pai)
{
    // Asked first so that an unknown name gives nullptr; Exigir would throw, as it still does for
    // a form registered with parameters.
    if (!Formularios().Contem(nome))
        return nullptr;
    const TFormularioRegistrado f = Exigir(nome, std::type_index(typeid(TSemParametros)));
    return std::unique_ptr<QDialog>(f.Fabrica(pai));
}

std::unique_ptr<QDialog> CriarFormularioPadrao(const QString &nome, QWidget *pai)
{
    const TFormularioRegistrado f = Formularios().Obter(nome);
    if (!f)
        return nullptr;
    std::unique_ptr<QDialog> form(f.Fabrica(pai));
    // The temporary shared_ptr keeps the default parameters alive until Entrada returns, so
    // Entrada must not keep their address.
    if (f.Entrada && f.Padrao)
        f.Entrada(*form, f.Padrao().get());
    return form;
}

void RegistrarRotina(const QString &nome, TRotina rotina)
{
    Rotinas().Registrar(nome, std::move(rotina));
}

void RemoverRotina(const QString &nome)
{
    Rotinas().Remover(nome);
}

bool RotinaRegistrada(const QString &nome)
{
    return Rotinas().Contem(nome);
}

int ExecutarRotina(const QString &nome, QWidget *pai)
{
    const TRotina rotina = Rotinas().Obter(nome);
    // A routine may itself answer -1; RotinaRegistrada tells that from a missing name.
    return rotina ? rotina(pai) : -1;
}
