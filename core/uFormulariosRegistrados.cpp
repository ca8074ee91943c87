#include "core/uFormulariosRegistrados.h"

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

TRegistroNomeado<TFabricaFormulario> &Formularios()
{
    static TRegistroNomeado<TFabricaFormulario> f;
    return f;
}

TRegistroNomeado<TRotina> &Rotinas()
{
    static TRegistroNomeado<TRotina> r;
    return r;
}
} // namespace

void RegistrarFormulario(const QString &nome, TFabricaFormulario fabrica)
{
    Formularios().Registrar(nome, std::move(fabrica));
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
    const TFabricaFormulario fabrica = Formularios().Obter(nome);
    return fabrica ? std::unique_ptr<QDialog>(fabrica(pai)) : nullptr;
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
    return rotina ? rotina(pai) : -1;
}
