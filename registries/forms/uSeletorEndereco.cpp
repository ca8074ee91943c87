#include "registries/forms/uSeletorEndereco.h"

#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVListItem.h"
#include "core/uKVMsgBox.h"

#include <QDialog>
#include <QVariant>

bool EscolherEndereco(QWidget *pai, TEnderecoEscolhido &endereco)
{
    std::unique_ptr<QDialog> form = CriarFormulario(QStringLiteral("TFormCEP"), pai);
    if (!form) {
        TKVMsgBox::Msg(QStringLiteral("Endereço"),
                       QStringLiteral("A catalogação de endereços ainda não está disponível nesta versão do sistema."),
                       msgAtencao);
        return false;
    }
    if (ExecutarModal(*form) != QDialog::Accepted)
        return false;
    // The picker hands its key list back as "KEY=value" lines.
    TKVListItemKey r;
    for (const QString &linha : form->property("ResultadoEndereco").toStringList()) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0)
            r.AddItemList(linha.left(igual), linha.mid(igual + 1));
    }
    bool ok = false;
    const int id = r.GetItemString(QStringLiteral("ENDERECO_ID")).toInt(&ok);
    if (!ok || id <= 0)
        return false;
    endereco.ID = id;
    endereco.CEP = r.GetItemString(QStringLiteral("ENDERECO_CEP"));
    endereco.Bairro = r.GetItemString(QStringLiteral("ENDERECO_BAIRRO"));
    endereco.Pais = r.GetItemString(QStringLiteral("ENDERECO_PAIS"));
    endereco.Completo = r.GetItemString(QStringLiteral("ENDERECO_COMPLETO"));
    endereco.Estado = r.GetItemString(QStringLiteral("ENDERECO_ESTADO"));
    endereco.Cidade = r.GetItemString(QStringLiteral("ENDERECO_CIDADE"));
    return true;
}
