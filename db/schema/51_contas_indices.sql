-- Indexes of the accounts (also made by the structure update, over the older tables).
CREATE INDEX IF NOT EXISTS ix_Contas_Pagar_beneficiarioID ON tb_Contas_Pagar (beneficiarioID);
CREATE INDEX IF NOT EXISTS ix_Contas_Pagar_descricaoID ON tb_Contas_Pagar (descricaoID);
CREATE INDEX IF NOT EXISTS ix_Contas_Receber_pagadorID ON tb_Contas_Receber (pagadorID);
CREATE INDEX IF NOT EXISTS ix_Contas_Receber_descricaoID ON tb_Contas_Receber (descricaoID);
