/*
 * Describes each lookup combo by a TFonteCombo (table, column, order and form name) and does the
 * shared work on it. CarregarCombo fills a combo from its source, while AbrirCadastroAuxiliar runs
 * the table's own form and then reloads the combos that show that table. The remaining functions
 * build the button and label placed around a combo and report a required field left blank.
 */
#include "registries/forms/uCombosAuxiliares.h"

#include "core/dtmPrincipal.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace FontesCombo {

const TFonteCombo &Profissao()
{
    // Built on the first call and kept until the program ends, so the reference returned, and the
    // pointers Todas() collects, stay valid. The other sources work the same way.
    static const TFonteCombo f {QStringLiteral("tb_Profissao"), QStringLiteral("nomeProfissao"), ordDescricaoAsc,
                                QStringLiteral("TFormCadProfissao")};
    return f;
}

const TFonteCombo &TipoTelefone()
{
    static const TFonteCombo f {QStringLiteral("tb_Tipo_Telefone"), QStringLiteral("descricaoTipo"), ordDescricaoAsc,
                                QStringLiteral("TFormCadTipoTelefone")};
    return f;
}

const TFonteCombo &Operadora()
{
    static const TFonteCombo f {QStringLiteral("tb_Operadora"), QStringLiteral("nomeOperadora"), ordDescricaoAsc,
                                QStringLiteral("TFormCadOperadora")};
    return f;
}

const TFonteCombo &Banco()
{
    static const TFonteCombo f {QStringLiteral("tb_Banco"), QStringLiteral("nomeBanco"), ordDescricaoAsc,
                                QStringLiteral("TFormCadBanco")};
    return f;
}

const TFonteCombo &Nacionalidade()
{
    static const TFonteCombo f {QStringLiteral("tb_Nacionalidade"), QStringLiteral("descricaoNacionalidade"),
                                ordDescricaoAsc, QStringLiteral("TFormCadNacionalidade")};
    return f;
}

const TFonteCombo &EstadoCivil()
{
    static const TFonteCombo f {QStringLiteral("tb_Estado_Civil"), QStringLiteral("estadoCivil"), ordID, QString()};
    return f;
}

const TFonteCombo &UF()
{
    static const TFonteCombo f {QStringLiteral("tb_Estado"), QStringLiteral("siglaUF"), ordDescricaoAsc, QString()};
    return f;
}

QList<const TFonteCombo *> Todas()
{
    // A new source has to be added to this list by hand.
    return {&Profissao(), &TipoTelefone(), &Operadora(), &Banco(), &Nacionalidade(), &EstadoCivil(), &UF()};
}

} // namespace FontesCombo

void CarregarCombo(QComboBox *combo, const TFonteCombo &fonte)
{
    CarregarCombo(combo, fonte.Tabela, fonte.Coluna, fonte.Ordem);
}

void AbrirCadastroAuxiliar(QWidget *pai, const TFonteCombo &fonte, const QList<QComboBox *> &combos,
                           const QStringList &itensIDAdicionais, quint8 ordemRecarga)
{
    // The ids are noted before the form opens and the combos are reloaded, in the order of combos:
    // selecionados.at(i) belongs to combos.at(i) in the loop at the end.
    QList<int> selecionados;
    for (QComboBox *c : combos)
        selecionados << IDSelecionado(c);
    // A table form registered with other parameters is a programming error: it throws, so the
    // ids in use are never silently left out.
    if (FormularioRegistrado(fonte.Formulario)) {
        TParamCadastroAuxiliar p {itensIDAdicionais};
        AbrirFormulario(fonte.Formulario, pai, p);
    }
    // Every combo is sorted by ordemRecarga, not by fonte.Ordem. A caller whose source uses
    // another order, such as EstadoCivil with ordID, must pass it, or the list comes back sorted
    // by description.
    for (int i = 0; i < combos.size(); ++i)
        CarregarComboSelecionar(combos.at(i), fonte.Tabela, fonte.Coluna, ordemRecarga, selecionados.at(i));
}

QPushButton *CriarBotaoAdicionar(QWidget *pai, const QString &nome, const QString &dica)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(nome);
    b->setToolTip(dica);
    b->setIcon(dtmPrincipal().ImgLista16.icon(dtmPrincipal().ImgLista16.indexOf(QStringLiteral("im16_adicionar"))));
    b->setFixedSize(26, 24);
    // Buttons inside a QDialog are auto-default, so without this Enter could press "+" instead of
    // the dialog's own button.
    b->setAutoDefault(false);
    return b;
}

QLabel *CriarRotulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void MsgPreenchimentoObrigatorio(const QString &campo)
{
    // The text of campo takes the place of #1, so it must bring its own preposition, as in "do
    // nome".
    TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("O preenchimento #1 é obrigatório."),
                   msgAtencao, {campo});
}

void HabilitarBotaoAdicionar(QPushButton *botao, const TFonteCombo &fonte)
{
    botao->setEnabled(FormularioRegistrado(fonte.Formulario));
}
