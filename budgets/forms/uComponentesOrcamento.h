#pragma once

#include "budgets/uLimitesOrcamento.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uEditorMoeda.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QString>
#include <utility>

// Small builders the budget forms share.

// The widget named as the system names its component.
template<class W> W *Nomeado(W *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A two-decimal edit of a value or a percent, from 0 up to Maximo (a minus is refused).
inline QDoubleSpinBox *EditNumero(QWidget *pai, const char *nome, double Maximo = ValorMaximoOrcamento)
{
    auto *e = Nomeado(new TEditorValor(pai), nome);
    e->setDecimals(2);
    e->setRange(0, Maximo);
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The line dialogs' layout on pai: rows across the form (a caption, empty for none, and a widget
// or a layout), then the figures as caption and field pairs, two to a row.
inline QGridLayout *GradeLinha(QWidget *pai, const QList<std::pair<QString, QObject *>> &Inteiras,
                               const QList<std::pair<QString, QWidget *>> &Campos)
{
    auto *g = new QGridLayout(pai);
    g->setContentsMargins(16, 14, 16, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    int linha = 0;
    for (const auto &[rotulo, item] : Inteiras) {
        const int coluna = rotulo.isEmpty() ? 0 : 1;
        if (!rotulo.isEmpty())
            g->addWidget(CriarRotulo(rotulo, pai), linha, 0);
        if (auto *w = qobject_cast<QWidget *>(item))
            g->addWidget(w, linha, coluna, 1, 4 - coluna);
        else if (auto *l = qobject_cast<QLayout *>(item))
            g->addLayout(l, linha, coluna, 1, 4 - coluna);
        ++linha;
    }
    for (int i = 0; i < Campos.size(); ++i) {
        Campos[i].second->setFixedWidth(140);
        g->addWidget(CriarRotulo(Campos[i].first, pai), linha + i / 2, (i % 2) * 2);
        g->addWidget(Campos[i].second, linha + i / 2, (i % 2) * 2 + 1);
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(linha + int(Campos.size() + 1) / 2, 1);
    return g;
}
