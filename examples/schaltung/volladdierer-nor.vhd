-- NOR-NOR: 12 Gatter, 28 Gattereingänge, 3 Ebenen
library ieee;
use ieee.std_logic_1164.all;

entity schaltung is
  port (
    A, B, Ci : in std_logic;
    S, Co : out std_logic
  );
end entity;

architecture gatter of schaltung is
  signal g1, g2, g3, g4, g5, g6, g7, g8, g9, g10 : std_logic;
begin
  g1 <= not (A or A);
  g2 <= not (B or B);
  g3 <= not (Ci or Ci);
  g4 <= not (A or B or Ci);
  g5 <= not (A or g2 or g3);
  g6 <= not (g1 or B or g3);
  g7 <= not (g1 or g2 or Ci);
  g8 <= not (A or B);
  g9 <= not (A or Ci);
  g10 <= not (B or Ci);
  S <= not (g4 or g5 or g6 or g7);
  Co <= not (g8 or g9 or g10);
end architecture;
