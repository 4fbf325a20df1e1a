// A small page that holds the look-code field on its own, as the Library's import
// dialog will, and shows what the field handed over; below it two look cards, as the
// Library will show them.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import 'virtual:theme-tokens.css';
import '../../../src/styles/base.css';
import '../../../src/styles/panel.css';
import '../../../src/styles/buttons.css';
import '../../../src/styles/fields.css';
import { SCENE_LOOKS, knownGameName } from '../../../src/data/sceneLooks';
import { LibraryCard } from '../../../src/looks/LibraryCard';
import { LookCodeImport } from '../../../src/looks/LookCodeImport';
import type { Look } from '../../../src/types/config';

function Host() {
  const [got, setGot] = useState<{ name: string; look: Look }[]>([]);
  return (
    <div className="page">
      <div className="panel">
        <LookCodeImport onLook={(name, look) => setGot((list) => [...list, { name, look }])} />
      </div>
      <pre id="got">{JSON.stringify(got)}</pre>
      <div className="two">
        {[SCENE_LOOKS[13], { ...SCENE_LOOKS[0], name: 'Night ranked', blurb: '', look: { ...SCENE_LOOKS[0].look, saturation: 0 } }].map((s, i) => (
          <LibraryCard
            key={s.id}
            it={{ ...s, source: i === 0 ? knownGameName(s.game) : 'Your look' }}
            on={i === 0}
            onApply={() => {}}
            onShare={() => {}}
            onDelete={i === 1 ? () => {} : undefined}
          />
        ))}
      </div>
    </div>
  );
}

createRoot(document.getElementById('root')!).render(<Host />);
